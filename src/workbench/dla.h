// dla.h — diffusion-limited aggregation grown around a seed: walkers step at random and stick to the
// aggregate as new segments. The aggregate is a scene object; it never enters the bead arrays.
#pragma once

#include <array>
#include <vector>

// one segment of the aggregate; parent is an index into the segments, -1 when none
struct DlaSegment {
    double a[3], b[3], mid[3];
    int parent = -1;
    int generation = 0;
};

extern std::vector<DlaSegment> dla_segments;
extern int dla_num_segments, dla_num_points;
extern double dla_R, dla_threshold, dla_threshold_sq, dla_stepsize, dla_stepsize_sq;
extern bool dla_2d, dla_draw_luxo;
// 1 while the aggregation is shown
extern int dla_show;

// frees the DLA segments and walkers and restores the settings; verbose reports them
void dla_init(bool verbose);
void dla_add_segment(const double a[3], const double b[3], int parent);
// the knot's cylinders as the seed, or its beads as walkers; false after a complaint (the caller then
// keeps the knot, else deletes it)
bool dla_seed_knot();
void dla_seed_clear();
bool dla_point_knot();
void dla_point_clear();
void dla_add_point(const double p[3]);
const double* dla_point(int i);
void dla_set_threshold(double t);
void dla_set_stepsize(double s);
// a walker relaunched from just outside the aggregate
void dla_reset_point(double p[3]);
// the contact test of walker i: sticks it and relaunches it; true when it stuck
bool dla_contact(int i);
void dla_step(int n);
void dla_compact();

// the segments whose midpoints lie within the prefilter distance of p, in list order: through the
// spatial hash of the midpoints, or (plain) by scanning every segment
void dla_candidates(const double p[3], std::vector<int>& out);
void dla_candidates_plain(const double p[3], std::vector<int>& out);

// the aggregate and the walkers over the scene
void dla_draw();
