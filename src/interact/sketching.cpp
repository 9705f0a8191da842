// sketching.cpp — sketching.
#include "interact/sketching.h"

int enable_auto_splitting_after_sketching = 1;
double sketch_flatten_factor = 0.5;
int sketching_mode = 1;
int sketch_threshold_distance = 42;

void init_sketching_parameters() {
    sketch_flatten_factor = 0.5;
    sketching_mode = 1;
    sketch_threshold_distance = 42;
}

// Sketching with the mouse comes with the sketching commands; program mode 2 already installs these.
void process_mouse_sketch(int, int, int, int) {}
void process_mouse_drag_sketch(int, int) {}
void sketch_keyboard_function(unsigned char, int, int) {}
void sketch_special_function(int, int, int) {}
