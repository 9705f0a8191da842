// field.h — field lines around the knot: a field (the magnetic field of a unit current along the knot,
// Lorenz trajectories, standard-map orbits), a way of seeding it, and the curves traced through the
// seeds, drawn unlit in the field colour. The curves are traced into strips that are kept until the knot
// or a field setting changes, so an unchanged knot redraws without tracing again.
#pragma once

#include <vector>

// field_type: 0 lorenz, 1 magnetic, 2 standardmap, 3 3dstandardmap
extern int field_type;
// tracer_type: 0 beads, 1 grid, 2 cubic, 3 custom
extern int tracer_type;
// points per field line less one (npoints), cells per side of the seed grid (ncells)
extern int trace_N, trace_K;
// step factor of the magnetic lines, half size of the seed grid, point size of the seed markers
extern double trace_S, trace_G, trace_start;
// Euler step of the Lorenz system
extern double field_deltat;
// kick strength and angle offsets of the standard map (the kick survives field_init)
extern double standard_map_K, standard_map_poff, standard_map_toff;
// points and lines drawn by the magnetic drawer in the last frame
extern int field_points_drawn, field_lines_drawn;
// colour of the field lines (3dop colF), packed with red in the low byte
extern unsigned field_colour;

// the field-line drawer of the chosen field type, for one seed point
extern void (*pfun_draw_field_lines)(double p[3]);
// the tracer: calls the drawer for every seed point
extern void (*pfun_field_trace)();

constexpr int field_name_size = 16;
extern const char field_type_names[4][field_name_size];
extern const char tracer_type_names[4][field_name_size];

// the defaults (Lorenz drawer, bead tracer, 432 points, 8 cells, step 0.02, gsize 10, deltat 0.001,
// no seed markers, no offsets); the custom locations are freed
void field_init();

// true with index the first of the n names that word abbreviates; else complains "!Unknown option `%s',
// choose from: " with every name
bool check_field_option(const char* word, int n, const char names[][field_name_size], int* index);
// chooses the field type (0 to 3) and its drawer
void select_field_type(int type);
// chooses the tracer (0 to 3)
void select_tracer_type(int type);
// the seed points of the custom tracer
int custom_location_count();
// copies the bead positions as custom locations; "!nothing to install" without beads
void installCustomLocations();

// --- the magnetic field of a unit current along the knot (Biot-Savart, constant factor 1)
// out = the field at P of the straight segment from A to B; zero on the segment's line, where the
// formula divides by zero, and for a segment of no length
void magnetic_field(double out[3], const double P[3], const double A[3], const double B[3]);
// adds the field of the cylinder starting at bead (in component) at the tracer point to the
// accumulator; a for_all_cylinders callback
void magnetic_field(int bead, int component);
// out = the total field of every cylinder at P, through the callback above
void magnetic_field(double out[3], const double P[3]);
// unit((B − A) × (C − B)); zero when the points are collinear
void magnetic_field_dir_only(double out[3], const double A[3], const double B[3], const double C[3]);

// the cylinders as flat arrays of their end points, for summing the field at many points
struct MagneticSegments {
    // per segment: start x y z, unit direction x y z, length, end x y z
    std::vector<double> data;
    static constexpr int stride = 10;
    // the cylinders of the current knot
    void load_knot();
    int size() const { return int(data.size() / stride); }
    // out = the total field at P (the same sum as magnetic_field(out, P))
    void field_at(double out[3], const double P[3]) const;
};

// --- the drawers and tracers; the drawers add strips to the frame being traced
void draw_field_lines_lorenz(double p[3]);
void draw_field_lines_magnetic(double p[3]);
void draw_field_lines_magnetic2(double p[3]);
void draw_field_lines_standard_map(double p[3]);
void draw_field_lines_standard_map_3D(double p[3]);
// one seed marker at the point
void draw_field_start(double p[3]);
void field_trace_beads();
void field_trace_grid();
void field_trace_cubic();
void field_trace_custom();
// moves P by par_par2 times the Coulomb field of unit charges at the beads
void update_tracer(double P[3]);
// a strip of 103 points moved by update_tracer, from P
void trace_field_line(double P[3]);

// one traced curve: a line strip, or separate points (the standard maps)
struct FieldStrip {
    bool points = false;
    std::vector<double> xyz;
};
// the strips of the current knot and settings: traced again only when either changed since the last
// call (force traces anyway); the magnetic counters are set as the frame that traced them left them
const std::vector<FieldStrip>& field_strips(bool force = false);

// the field lines around the knot (the drawing bit 0x80000)
void draw_field_lines();
