// sketching.h — drawing new components with the mouse in the view window (program mode 2): beads laid
// on two planes z = ±alpha, every crossing made over or under on its own.
#pragma once

// 1: a sketched knot gets automatic splitting of stuck cylinders when it is finished
extern int enable_auto_splitting_after_sketching;
// how much a sketch is flattened towards the screen plane
extern double sketching_flatten_factor;
// the sketching mode; 1 the default
extern int sketching_mode;
// pixels the mouse must move before a drag lays a new bead
extern int sketchingThresholdDistance;
// sketching_knot, 1 while sketching, is a run flag (foundation/run_flags.h): the drawing reads it
// beads of the component being drawn; 0: the next bead starts a new component
extern int sketch_component_beads;
// window position of the last bead laid, and pointer position of the last bead the mouse laid
extern int sketch_last_x, sketch_last_y, xmouse_last, ymouse_last;
// a button is held; the next bead goes on z = +alpha (1) or -alpha (0)
extern int button_is_down, bead_high_low;
// special_mode before sketching; "delete all" was used
extern int save_special_mode;
extern unsigned char sketch_deleted_all;

// sketching defaults: flatten factor 0.5, sketching mode 1, threshold distance 42 pixels
void init_sketching_parameters();

// starts sketching (mode 0 with graphics only); ends it, dropping a last component under 4 beads
void sketch_knot();
void sketch_knot_finish();
// completes the component being drawn, closed (1) or open (0)
void make_link_component_while_sketching(int closed);
// removes the last bead drawn
void undo_last_bead_drawn();
// removes everything
void sketching_delete_all();
// a bead at window position (x, y) on the plane given by high; returns the plane of the next bead
int sketching_new_bead(int high, int x, int y);
// places the last bead with the crossing logic; returns the plane of the next bead
int place_last_bead(int high, int x, int y);
// the point of height h on the line of sight through (x, y)
void pointOnPlaneAtHeight(int x, int y, double* out, double h);

// the view window's callbacks while sketching: mouse (button, state, x, y), drag, key up, special key up
void process_mouse_sketch(int button, int state, int x, int y);
void process_mouse_drag_sketch(int x, int y);
void sketch_keyboard_function(unsigned char key, int x, int y);
void sketch_special_function(int key, int x, int y);

// with par_debug_mode set: checks that the components are contiguous, in order and linked in rings,
// prints "ok." or the failure with a listing of every bead's links; returns whether it held
bool sketching_check_stuff(const char* where);
// "hide toggle", a refresh and the note that the button toggles again
void hideUnhideSketching();

// the reset with graphics: a finished sketch is split into components
void reset_sketch_splitting();
