// worm.h — worms (open chains given by edge lengths and turning angles of a moving frame) embedded into
// the bead arrays, and the base-pair triads drawn along the knot.
#pragma once

#include <cstdio>

// atom shape 0, triad size 5/17
void bptriad_init();

// one base-pair triad: a right-handed orthonormal frame and its base (0 A, 1 T, 2 G, 3 C)
struct BpTriad {
    double u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, w[3] = {0, 0, 1};
    int base = 0;
};
// triad k of the table (k below the bead capacity), and the sequence of component c ("" when none)
BpTriad& bp_triad_at(int k);
const char* atgc_sequence(int c);
// reallocates both tables, empty, when the bead or component capacity changed since they were made
void bptriad_check_tables();
// empties both tables before a knot replaces the arrays
void clear_triads_and_sequences();

// box dimensions, triad size, fancy mode, voice index
extern double bp_box[3];
extern double bp_triad_size;
extern int bp_fancy;
extern int bp_voice;
extern const char* const bp_voice_names[5];

// mode 0: the bases of word cyclically over all beads; mode 1: random bases and random frames.
// Prints each component under 200 beads; false after a complaint
bool bptriad_sequence(int mode, const char* word);
// frames transported along each component, turned by twist degrees more at each bead
void bptriad_compute(double twist);
// every bead the same frame: w along (x, y, z) when n is 3, else the standard axes
void bptriad_setup(int n, double x, double y, double z);
// shows (nvalues 1) or sets (nvalues 7) triad index; false after a complaint
bool bptriad_set(int index, int nvalues, const double* values);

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
