// arrays.h — the current knot as global arrays: parallel per-bead arrays and one record per component.
// Capacity only grows; every writer restores the covering and linking invariants before it returns.
#pragma once

#include <cstddef>
#include <cstdint>

// the component operations (delete_knot_component and the rest) that writers of the arrays call
#include "model/components.h"

// one component of the knot; records live in `links`, indexed by component number
struct FilamentC {
    int32_t first;           // its first bead
    int32_t last;            // its last bead
    int32_t closed;          // 0 open, non-zero closed
    uint32_t flags;          // bit 0 selected, bit 1 hidden
    char drawing_style[16];  // letters of its own drawing style; empty for the global one
    double u_repeat;         // texture repeats around the tube
    double v_repeat;         // texture repeats along the component
    double twist;            // its twisting angle, used while individual twist is on
    double cyl_rad;          // its tube radius, used while per-component radii are on
    double colour[3];        // red, green, blue, each 0 to 1
    int32_t ncur;            // curve steps per bead, used while per-component facets are on
    int32_t nseg;            // facets around the tube, likewise
    char xsect[9];           // its cross-section name, at most 8 characters; empty is a circle
    char name[23];           // its name, at most 20 characters; empty is unnamed
};

// beads in use, numbered 0 .. number_of_beads - 1
extern int number_of_beads;
// components in use, numbered 0 .. number_of_components - 1
extern int number_of_components;
// bead capacity; every per-bead array has max_number_beads + 5 slots
extern int max_number_beads;
// component capacity plus 2; `links` has max_number_components + 2 records
extern int max_number_components;

// bead positions
extern double (*location)[3];
// bead velocities of the relaxation
extern double (*velocity)[3];
// force accumulator of the relaxation
extern double (*acceleration)[3];
// scratch space over the bead slots; never preserved across operations
extern double (*spare_bead_buffer)[3];
// reciprocal bead masses
extern double* mass;
// previous bead along the component (cyclic, also over an open one); null in graph mode
extern int* prev_bead;
// next bead along the component (cyclic); null in graph mode
extern int* next_bead;
// identity-cluster marks, max_number_beads bytes; null until the first gluing
extern signed char* cluster;
// cluster ids in use
extern int number_identity_clusters;
// the bead held by the magnet, -1 when none; renumbering the beads keeps it on its bead
extern int acquired_bead;
// beads whose move the relaxation's safety test refused in the current step; a new knot has none
extern int number_frozen;
// the component records
extern FilamentC* links;

// test hook: the allocator of every array block (zero-filled, like calloc)
extern void* (*arrays_calloc)(size_t count, size_t size);

// with n non-zero and flag 1 grows the bead arrays to capacity n when n exceeds it; otherwise prints
// the bead capacity
void allocate_beads(int n, int flag);
// with n non-zero and flag 1 grows the records so that max_number_components becomes n + 2 when that
// exceeds it; with n zero or flag not 1 prints the component capacity
void allocate_components(int n, int flag);
// the worker of `allocate`: "components"/"comps" or "beads" with a count, or a bare count; restores
// the knot put aside by the growth
void allocate_beads_or_components(const char* word, int first_count, int second_count, int nargs);
// 1 when the arrays can take nbeads more beads and ncomps more components (counted from zero when
// replace is set), growing them when needed and keeping the knot; 0 after a complaint
int check_new_beads_comps_okay(int nbeads, int ncomps, int replace);
// writes a byte count as kilobytes or megabytes into text of size bytes
void get_megabytes(char* text, size_t size, long long bytes);
template <size_t N>
void get_megabytes(char (&text)[N], long long bytes) { get_megabytes(text, N, bytes); }
// (re)creates a zeroed cluster array at the bead capacity; 0 after a complaint
int allocate_cluster();

// rebuilds the neighbour links of every component, then mirrors the counts into par_nbeads, par_ncomps
void fix_next_prev_numbering();
// rebuilds the neighbour links of component c alone
void fix_next_prev_numbering_in_component(int c);
// resets derived state after the knot was replaced or restructured (also the `new` command)
void reset_stuff_for_new_knot();
// zeroes velocity and acceleration of every bead in use (also the `zero` command)
void zero_vel_acc_vectors();
// copies the positions of every bead in use into spare_bead_buffer
void copy_location_to_spare_bead_buffer();
// true when every component is closed, and when there are none
bool all_components_closed();
// true when bead b is the first or last bead of an open component
bool is_open_end(int b);
// the componentwise largest (max) and smallest (min) coordinates over the beads of component c
// (its first to last bead); does nothing when c is no component or holds no beads
void find_component_extent(double max[3], double min[3], int c);
// the component that holds bead b: the first whose last bead is at least b (0 when there is none)
int which_component(int b);

// the reset: the named counts describe the knot, which a plain reset keeps
void reset_knot_counts();
// the angle in degrees at bead b between the directions to its two neighbours: 180 on a straight run;
// a neighbour on top of b gives a zero direction, so 90
double angle_at_bead(int b);
