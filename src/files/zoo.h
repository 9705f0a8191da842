// zoo.h — the zoo grid: a table of small views of knots in the view window, one to pick.
// Only the display preferences the GUI preferences read and write stand so far.
#pragma once

// each cell shows its knot's label
extern bool zoo_show_labels;
// each cell is shown as soon as it is drawn, not the whole grid at the end
extern bool progressive_zoo;
