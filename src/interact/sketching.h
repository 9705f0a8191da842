// sketching.h — drawing new components with the mouse in the view window.
// Only the sketching defaults stand so far.
#pragma once

// 1: a sketched component is split into beads of even spacing when it is finished
extern int enable_auto_splitting_after_sketching;
// how much a sketch is flattened towards the screen plane
extern double sketch_flatten_factor;
// the sketching mode; 1 the default
extern int sketching_mode;
// pixels the mouse must move before a new bead is placed
extern int sketch_threshold_distance;

// sketching defaults: flatten factor 0.5, sketching mode 1, threshold distance 42 pixels
void init_sketching_parameters();

// the view window's callbacks while sketching: mouse (button, state, x, y), drag, key up, special key up
void process_mouse_sketch(int button, int state, int x, int y);
void process_mouse_drag_sketch(int x, int y);
void sketch_keyboard_function(unsigned char key, int x, int y);
void sketch_special_function(int key, int x, int y);
