// construct.cpp — the constructions.
#include "construct/construct.h"

int spooling_enabled = 0;

double swirl_axis[3] = {0.0, 1.0, 0.0};

// The constructions these settings belong to are not built yet, so they keep nothing to reset.
void reset_construction_parameters() {}

void reset_braid() {}

void modify_init() {}

void set_sense_of_rotation(const char*, const char*, int) {}

void set_torus_cos_sin_function(int) {}
