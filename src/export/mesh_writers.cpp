// mesh_writers.cpp — mesh export.
#include "export/mesh_writers.h"

int StL_flavour = 1;
int StL_vertex_order = 2;
double StL_bounds_scale = 1.0;
double StL_bounds_margin = 0.5;
bool show_StL_bound = false;

void reset_StL() {
    StL_flavour = 1;
    StL_vertex_order = 2;
    StL_bounds_scale = 1.0;
    StL_bounds_margin = 0.5;
    show_StL_bound = false;
}
