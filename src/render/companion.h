// companion.h — cables, doubles and companions: a knot replaced by a satellite of itself. The knot is
// drawn once as a smooth tube in the "companion" style, whose quad hook samples points of the tube
// surface, so the strands lie on the tube of radius sradius and follow its fitted twist. A link is
// done one component at a time through the in-memory knot store.
#pragma once

// the sampling state of one construction, reset at its start
struct CompanionSampling {
    int step = 3;                  // quads between samples round a ring (nseg / 4)
    int segment = 0;               // quads of the sampled ring so far
    int skip_count = 0;            // quads skipped so far
    int skip_limit = 0;            // quads of the rings that are not sampled: (ncur - 1) nseg
    bool skipping = false;
    int strand_index = 0;          // positions per strand so far
    int strand_flip = 0;           // 0: the next strand position goes to acceleration, 1: to velocity
    int strand_or_clasp_flip = 1;  // 1: the next sample is a strand position, 0: a clasp position
    int velocity_count = 0;        // positions stored in each strand
    int acceleration_count = 0;
    double clasp[20][3] = {};      // the clasp positions (the first ten sampled rings)
    int clasp_count = 0;
};
extern CompanionSampling companion_sampling;

// the quad hook of the "companion" style: samples the first corner (vertex_a) of the quads it is given
void companion_end_polygon();

// the worker of `cable`, `double` and `companion` (any kind word other than "double" and "companion" is
// the cable); with count at least 1, radius is the tube radius used
void construct_satellite(const char* kind, int count, double radius);
// assemble the sampled strands: one component of both strands in turn, two parallel components, or one
// component out along one strand, through the clasp and back along the other
void fix_cable();
void fix_double();
void fix_companion();
// all beads as one closed cyclic component
void fix_numbering();
// moves beads a and b towards each other, each by f times their difference
void fix_companion_locations(int a, int b, double f);
// prints the text when debug mode is 125765
void debug_blurt_for_construction(const char* text);
