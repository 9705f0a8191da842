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
