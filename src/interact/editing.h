// editing.h — the editing mode of the view window: picking, moving and joining beads and components.
// Only the editing preferences the GUI preferences read and write stand so far.
#pragma once

// what the editing feedback shows (bits: 1 help, 2 cylinder length, 4 position, 8 handles, 16 edge
// angle, 32 turning angle)
extern int edit_show_stuff;
// entering edit mode switches the drawing to beads and cylinders
extern int edit_auto_set_to_BnS;
