// celtic_diagram.h — completing a Celtic grid into a knot diagram: tracing strands through the tertiary
// cells, crossings with over and under, nugatory crossings; bulk editing of breaklines and active cells;
// the traced knot copied into the bead arrays; transforms of the whole tiling.
#pragma once

#include "workbench/celtic_grid.h"

// tracing state and counts
extern CelticCell* current_cell;
extern int current_tert;
extern CelticCell* previous_cell;
extern int previous_tert;
extern int accumulated_turning_angle;
extern int bad_path;
extern int crossing_kounter, nugatory_kounter;
extern int initial_parity;
extern int draw_nugatory;
extern int celtic_verbose;
extern int smallest_component;
extern int auto_complete_knot_diagram;
// the move names, and their opposites
extern const char* const dir_name[6];
extern const int neg_dir[6];

int complete_knot_diagram(int* segments, int* paths);
int find_new_knot_path(int talk);
int add_knot_path_segment();
// one step of the step-by-step trace; false when the trace is over (the idle function removes itself)
bool trace_path_step();
// 1 and the angle for a possible pair; came_from 1022 means none
int check_turning_angle(int move, int came_from, int* angle);
int celtic_xing(CelticCell* a, int side_a, CelticCell* b, int side_b);
void celtic_compute_xings();
void celtic_compute_xings_aux(KnotPath* path);
// points of a closed strand (0 for open or empty); counts its nugatory crossings into nugatory_kounter
// and, while draw_nugatory is set, hands each to the plot function
int draw_nugatories(KnotPath* path, void (*plot)(const double mid[3]) = nullptr);
// midpoint of a point and the next one of its strand (cyclically)
void crossing_mid(double out[3], const KnotPath* path, const KnotPathPoint* p);
// the crossing midpoint of the next crossing point after point; 0 when the strand has none
int get_next_mid(double out[3], const KnotPath* path, const KnotPathPoint* point);
void print_out_path(const KnotPath* path);
int bad_turn();

// bulk editing
void clear_breaklines(int mask);
void celtic_clear_stuff(const char* which);
void randomize_breaklines(const char* which, int nvalues, double p);
void set_active_inside_outside(char letter, int on, double rmin, double rmax, double cx, double cy);
void set_active_inside_outside_plane(char letter, int on, double cx, double cy, double dx, double dy);
int celtic_border(int ncols, int nrows, int width, int nvalues, double innerR);
// the row script; the "new" word builds the grid itself and prints the equivalent command line
void active_test(const char* word, int a, int b, int nargs);
extern int active_test_debug, active_test_count;

// copying to the bead arrays
extern int celtic_copy_actions;
extern int no_nugatories;
extern int minimum_component_points;
// completes and copies; true when the knot was replaced (the copy actions are then due)
bool copy_celtic_knot_to_Nodarium_arena();

// tiling transforms
void rotate_tiling(double degrees);
void translate_tiling(double dx, double dy);
void scale_tiling(int nvalues, double sx, double sy, double sz);
void sphere_project_tiling(int nvalues, double radius);
void flip_celtic_grid(int axis);
void construct_dual_tiling();
int can_walk_around(CelticCell* cell, int k);
// a complete_knot_diagram when automatic completion is on
void celtic_auto_complete();
