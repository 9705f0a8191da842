// tsolver_view.h — the tangle solver's solution view (program mode 18): the view window in four quarters,
// each equation's tangle side on the left inside its circle and its knot on the right, under the
// solution's texts and Get buttons.
#pragma once

// the display callback of the mode
void tangle_solution2_display_function();
// one quarter's knot, its circle when asked, and the specials
void draw_tsolution();
// the ring drawn around the left quarters' tangles
void make_tsolver_circle_dlist();
