// crossings.h — the crossings of the knot's projection: the crossing list rebuilt by every user, the
// validity test before it, the projection it is taken in, and the table of its crossings.
#pragma once

#include <cstdio>
#include <vector>

#include "model/point.h"

// one crossing of the diagram
struct Xing {
    int id;           // discovery number from 0
    int reserved;     // always 0
    int under_label;  // label of the under passage, negated (set by the Dowker labelling)
    int over_label;   // label of the over passage
    Xing* next;           // next in discovery order
    Xing* next_on_under;  // next along the under edge's chain
    Xing* next_on_over;   // next along the over edge's chain
    int under_edge;  // bead that starts the under cylinder
    int over_edge;   // bead that starts the over cylinder
    double under_pos, over_pos;  // where along each projected segment, 0 to 1
    double x, y;  // the crossing in the projection plane
    double z;     // mean world z of the two start beads
    int sign;     // +1 or −1
    double angle;  // over strand's direction plus 45 degrees, radians
    int number;    // 1-based crossing number in order of first visit (Dowker labelling)
};

// the list in discovery order and its length
extern Xing* head_xing;
extern Xing* tail_xing;
extern int xing_count;
// per bead: first record on the chain of the cylinder starting there (sorted along it), the number of
// crossings on that cylinder, and the projected position (third coordinate 0)
extern Xing** first_xing_this_edge;
extern int* xings_this_cylinder;
extern double (*proj2d)[3];

// the projection as a bit (1 x, 2 y, 4 z, 8 view, 16 test) and as an index into the names (reset: 4 and 2)
extern int xing_projection;
extern int xing_projection2;
// the map applied to beads for the matrix projections, column order
extern double xing_projection_matrix[16];
// the view projection's map (window x, window y, window depth), installed by the view; identity without one
extern void (*xing_view_project)(const double in[3], double out[3]);
// brings the view's cached matrices up to date before a crossing search in the view projection; may be null
extern void (*xing_view_refresh)();
// the view projection's map of one point (the identity while no view is installed)
void view_project_point(const double in[3], double out[3]);
// every component must be closed for the list (default on)
extern bool xing_need_closed;
// sum of the crossing signs of the last computation
extern int writhe;
// component-pair sign table, present only while a linking-number computation runs
extern int* lnknum;
// visit only pairs of different components with overlapping boxes
extern bool fast_linking_number;

// show the Dowker-Thistlethwaite code (off: extended Gauss code), Lk = Tw + Wr labels, codes in letters
extern bool show_dt;
extern bool show_lktwwr;
extern bool alphabetic_dt;

// the name of a projection index 0 to 4
const char* xing_projection_name(int index);

// the test every user runs first; prints why it fails
bool is_a_valid_link();
// frees the old list and builds it for xing_projection; returns the count
int compute_xings();
// frees every record
void free_xings();
// builds the list, frees it, returns its length
int number_of_xings();
// the crossings of the z projection as points, in discovery order; ok false (and empty) for an invalid knot
std::vector<Nodarium::XingPoint> xingList(bool* ok);
// builds the list and hands back the position of crossing id in the projection plane; false for an
// invalid knot, and (with "no crossing with that ID number") when there is no such crossing
bool find_xing(int id, double* x, double* y);
// builds the list and writes its table to out: "beads components", then one line per crossing (id, 0, under
// and over bead, under and over position, x, y, angle, sign); with print the crossing lines also go to the
// console; nothing for an invalid knot
void write_xing_table(FILE* out, bool print);
// sizes the per-bead arrays for beads + 20 (only growing); below 1 releases them
void compute_xings_allocate(int beads);
// tests one pair of cylinders and records its crossing
void mark_xings(int i, int ci, int j, int cj);
// makes, links and counts one record
void mark_xing(int over, int under, int sign, double over_pos, double under_pos, double x, double y);
// debug listing of the chains on standard output
void print_out_xing_info();

// the reset: the Dowker code is shown, the Lk/Tw/Wr line is not
void reset_crossing_display();

// the reset: the crossings are projected along z (then y), the Dowker code is numeric
void reset_crossing_projection();
