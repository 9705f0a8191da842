// field.cpp — field lines.
#include "workbench/field.h"

// The field lines are not built yet.
void field_init() {}

void draw_field_lines() {}

unsigned field_colour = 0xff00ffffu;
