// dna.h — the DNA loop workbench: two loop pairs (INVERSE and DIRECT) joining four end points on the
// utility sphere, searched at random inside crossing-number windows, recorded, stored and drawn.
#pragma once

#include <cstdio>

// loop types (low two bits of dna_loop_type) and the extra arcs shown
constexpr int dna_direct = 1;
constexpr int dna_inverse = 2;
constexpr int dna_pre_bit = 4;
constexpr int dna_post_bit = 8;
constexpr int dna_holliday_bit = 16;

// control panel 19, whose subpanels 2 and 4 are the search and display pages
constexpr int dna_panel_mask = 0x80000;

// set when a loop pair solution is held; the native file then gets a DNAL section
extern int dna_solution_found;
// the kind of the DNA loop: the low two bits the pair type, then the pre, post and Holliday bits
extern int dna_loop_type;
// the display bits: 1 arcs, 2 points, 4 vectors, 8 cones, 16 fans, 32 zones, 64 perps, 128 chords, 256 text
extern int dna_drawmode;
// 1 or 2: the DNAL section carries the statistics of its pair (128 bytes), else not (108 bytes)
extern int dna_save_level;

// end points on the unit sphere and the directions the DNA leaves them in
extern double dna_t0[3], dna_u0[3], dna_v0[3], dna_w0[3];
extern double dna_dir_t[3], dna_dir_u[3], dna_dir_v[3], dna_dir_w[3];

// search settings (angles in degrees, lengths in sphere radii)
extern int dna_method;  // 1 default, 2 planar
extern int dna_nedges;
extern double dna_length0, dna_length1;
extern int dna_edges0, dna_edges1;
extern double dna_arc_min, dna_arc_max, dna_arc_angle;
extern double dna_cone_angle, dna_fan_angle;
extern double dna_close_deg, dna_close_cos;
extern double dna_intangle_min, dna_intangle_max, dna_intangle_cos_min, dna_intangle_cos_max;
extern double dna_acnI_min, dna_acnI_max, dna_acnD_min, dna_acnD_max;
extern int dna_acn_split;
extern int dna_exclude_intradomainal;
extern double (*pfun_acn)(int);
extern int dna_join;  // 1 Bezier, 2 straight line
extern double dna_default_search_time;
// display sizes the figure shares with the drawing
extern double dna_cone_height, dna_fan_height;
extern int dna_cone_slices, dna_cone_stacks, dna_fan_slices;

// the statistics of the last search or load
struct DnaPairStats {
    double acn = 0, sw = 0, acn_tot = 0, sw_tot = 0, len0 = 0, len1 = 0, acn_post = 0, sw_post = 0;
    double sep0 = 0, sep1 = 0;
};
extern DnaPairStats dna_stats_I, dna_stats_D;
extern double dna_intang;                 // cosine of the accepted interior angle
extern double dna_cone_t, dna_cone_v;     // degrees between dir_t and t0, dir_v and v0
extern double dna_fan_u, dna_fan_w;       // half fan offsets drawn, degrees
extern int hollidaying;
extern double holliday_radius;

// the world point of a unit-sphere point: R p + centre
void dna_world(double out[3], const double p[3]);

// fills n+1 points of the cubic Bezier of control[0..3] and returns the polygon length
double length_bezier_arc(double (*points)[3], int n, const double control[4][3]);
// appends one open Bezier component of n edges and the given length (unit-sphere units); 1 or 0
int dna_create_arc(const double p0[3], const double d0[3], const double p1[3], const double d1[3], int n,
                   double length);
// appends the straight open component p0-p1; 1 (0 when there is no room)
int dna_create_line(const double p0[3], const double d0[3], const double p1[3], const double d1[3], int n,
                    double length);
// builds one loop pair (dna_direct or dna_inverse) into the bead arrays; 1 on success
int make_loop(int type, double min_dist_sq, int check);
// one random attempt of the search; 1 when both pairs were made and accepted
int dna_create_arcs();
// the remake with the current end geometry; complains on failure
void dna_remake();
// the three-bead open component a, midpoint, b (world points)
void dna_holliday_segment(const double a[3], const double b[3]);
// every reciprocal mass 1, then values[k] on the k-th bead from each end of every component
void dna_set_masses(const double* values, int n);
// the sampling cones and fans as two-bead components
void dna_make_figure(int ncones, int nfans, double cone_height, double fan_height);
// stores the flag and chooses pfun_acn
void dna_set_exclude_intradomainal(int flag);
// the pair type's stats
DnaPairStats& dna_stats_of(int type);
// sum of the edge lengths of component c
double dna_component_length(int c);

// the record file of solutions
void dna_fopen(const char* base, int first_record, int nwords);
void dna_record_solution();
void dna_fclose();
bool dna_record_file_open();

// writes "ldna draw %d\n" with the display mode when it differs from 1
void dna_write_preferences(FILE* stream);

// reads a DNAL section (the stream just after its tag); 1
int handle_DNAL_section(FILE* f);
// writes the DNAL section of the held solution
void save_DNAL_section(FILE* f);
// base-sequence letters counted on the knot; the writer adds ATGC sections while it is above 0 and atgc is on
extern int atgc_kounter;
// the base sequence is shown along the knot
extern bool atgc;
// reads an ATGC section (the base sequence of the last component); 1 on success
int handle_ATGC_section_ND(FILE* f);
// writes the ATGC section of component c
void save_ATGC_section_ND(FILE* f, int c);

// the DNA workbench's overlay around the knot drawer: before it (nothing) and after it
void draw_dna_pre();
void draw_dna_post();

// --- the overlay's display settings (sizes in sphere radii)
// cone base radius, tan(cone angle / 2) x cone height, made again at each drawing
extern double dna_cone_base;
// distance of the end-point labels from the centre; scale of the direction arrows
extern double dna_label_radius, dna_vector_scale;
// the labels' bitmap font: 1, 2, 4 or 8 (any other value selects none)
extern int dna_label_font;
// the zone of avoidance's display list is valid, and its GL name; the spare cone list
extern int dna_zone_of_avoidance_is_made;
extern unsigned dna_zone_of_avoidance_dlist, dna_cone_dlist;
// window coordinates of the sphere centre, refreshed while the end points are labelled
extern double dna_sphere_viewcoords[3];
// the browser of saved solutions: digits of the numbered names, how many, the current one
extern int dna_browse_digits, dna_browse_count, dna_browse_index;

// the wire cap about the current z axis of angular radius half the least allowed arc distance, red;
// built into its list on first use and after the zone flag was cleared
void dna_draw_zone_of_avoidance();
// one list holding a solid cone of base 1 and height 2
void make_dna_cone_dlist();
// the label of an end point p (unit sphere) with a tick towards the sphere
void dna_draw_point(const double p[3], const char* text);
// where the label and the tick of an end point go (world points); false when no tick is drawn
bool dna_point_label_place(const double p[3], double label[3], double tick[3]);
// where the label of a direction at an end point goes (world point)
void dna_direction_label_place(const double p[3], const double dir[3], double out[3]);
// the four arrows alone; the four end points as GL points alone
void dna_draw_vectors();
void dna_draw_points2();

// what the overlay draws with from the floors above (filled by the composition root; null: skipped)
struct DnaDrawServices {
    void (*bind_material)(int slot) = nullptr;
    // a filled fan of the radius at centre between the unit directions a and b
    void (*pie_slice)(const double* centre, const double* a, const double* b, double radius) = nullptr;
    // an arrow from point along vector, scaled, with the shaft, head and segment values
    void (*arrow)(const double* point, const double* vector, double scale, double shaft, double head_radius,
                  double head_length, double head_back, int nseg) = nullptr;
    // marked-up bitmap text (`H `h `T `P pick fonts, ^{..} _{..}), at position when set_position
    void (*text)(const char* s, int set_position, const double* position) = nullptr;
    // a wire latitude-longitude patch of the unit sphere about z (degrees)
    void (*spherical_patch)(int nlat, int nlon, double lat0, double dlat, double lon0, double dlon) = nullptr;
};
extern DnaDrawServices dna_draw_services;

// what the panel pages reach on the command floor (filled by DISPATCH_dna; null: nothing)
struct DnaPanelActions {
    void (*do_action)(int code) = nullptr;
    void (*update_text)() = nullptr;
    void (*browse_load)() = nullptr;
    void (*browse_up_down)(int delta) = nullptr;
    void (*browser_set_format)() = nullptr;
};
extern DnaPanelActions dna_panel_actions;

// the reset: no DNA loop
void reset_dna_loop();
// the reset with graphics: the DNA drawing mode 1
void reset_dna_drawmode();
// the current knot is the loop pair of the held solution: its first two components start at end points
bool knot_is_dna_pair();
