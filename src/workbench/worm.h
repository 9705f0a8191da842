// worm.h — worms (open chains given by edge lengths and turning angles of a moving frame) embedded into
// the bead arrays, and the base-pair triads drawn along the knot.
#pragma once

#include <cstdio>

// no base-pair triads, size 5/17
void bptriad_init();

// base-pair triads counted on the knot; the writer adds TRIA sections while it is above 0 and bp_triad is on
extern int triad_kounter;
// base-pair triads are shown
extern bool bp_triad;
// set when worms exist; the writer then adds WORM sections
extern bool has_worms;
// reads a TRIA section (the triads of the last component); 1 on success
int handle_TRIA_section_ND(FILE* f);
// writes the TRIA section of component c
void save_TRIA_section_ND(FILE* f, int c);
// reads one WORM section (the stream just after its tag); 1 on success, 0 after a complaint
int handle_WORM_section(FILE* f);
// writes one WORM section per worm
void save_WORM_section(FILE* f);
// frees every worm (the loader calls it before reading a file)
void squish_worms(int a, int b);

// the base-pair triads along the knot (the drawing bit 0x400000)
void draw_triads();

// one segment of a worm: the next of its worm, its three angles (radians), its edge length, and, once
// embedded, its start, its frame (w the step direction) and the bead number of its start
struct WormSegment {
    WormSegment* next = nullptr;
    double theta = 0, phi = 0, tau = 0;
    double length = 1;
    double position[3] = {0, 0, 0};
    double u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, w[3] = {0, 0, 1};
    int id = -1;
};

// the random distributions of new worms: means and deviations (angles in degrees)
struct WormDistribution {
    double mean, sd;
};
extern WormDistribution worm_number, worm_edge, worm_theta, worm_phi, worm_tau;

// makes a worm at start with nseg segments (nseg <= 0: drawn), appends it; with embed, empties the
// arrays and embeds every worm. Returns the worm's index, or -1 after a complaint
int create_worm(const double start[3], bool embed, int nseg);
// the number of worms, and the segments of worm i
int worm_count();
int worm_segments(int i);
// the turning matrix of the three angles
void worm_update_matrix(double m[3][3], double theta, double phi, double tau);
// calls f on every segment of every worm, in list order
void worm_for_each_segment(void (*f)(const WormSegment&));
// the worm segment whose identifier is id, or null
WormSegment* worm_find_segment(int id);
// empties the bead arrays and embeds every worm into them
void embed_worms();
// every component of the knot becomes a worm of one segment per edge, with the exact angles between
// successive frames; then all are embedded
void worm_use_current();
// the `set` form: 1 value prints, 4 set one segment, 5 a range of one worm; angles in degrees
void worm_set_angles(const char* word, int id1, int id2, double a, double b, double c, int nvalues);

// the worms (the worms special): each segment's frame as three unit axes
void render_worms();
