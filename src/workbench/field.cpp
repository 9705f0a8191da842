// field.cpp — field lines: the fields, the tracers, the strip cache and the frame drawing.
#include "workbench/field.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "model/arrays.h"
#include "model/iterators.h"

// Traces curves or point sets from seed points and keeps them as strips of xyz triples for
// drawing. A tracer picks the seeds and calls the drawer through pfun_draw_field_lines; the drawer
// appends strips to the vector that target points at. field_strips compares a list of the
// tracing's inputs with the previous one and traces again only when they differ or when forced,
// and draw_field_lines sends the result to the graphics services. The magnetic drawers share
// tracing_segments, a snapshot of the knot that is loaded once before a tracing starts.
int field_type = 0;
int tracer_type = 0;
// trace_N counts steps, so a full strip holds trace_N + 1 points; trace_K counts grid cells, so a
// grid side holds trace_K + 1 seeds.
int trace_N = 432, trace_K = 8;
double trace_S = 0.02, trace_G = 10.0, trace_start = 0;
double field_deltat = 0.001;
double standard_map_K = 0.6, standard_map_poff = 0, standard_map_toff = 0;
int field_points_drawn = 0, field_lines_drawn = 0;
// Red is in the lowest byte, then green, then blue; draw_field_lines ignores the top byte and
// passes alpha 1. The value here unpacks to 1, 1, 0, which is yellow.
unsigned field_colour = 0xff00ffffu;

// These initial values match type 0 of each kind. select_field_type and select_tracer_type change
// a slot together with its type number.
void (*pfun_draw_field_lines)(double p[3]) = draw_field_lines_lorenz;
void (*pfun_field_trace)() = field_trace_beads;

// The order must stay that of field_drawers and field_tracers below, since one index serves both
// the name and the function.
const char field_type_names[4][field_name_size] = {"lorenz", "magnetic", "standardmap", "3dstandardmap"};
const char tracer_type_names[4][field_name_size] = {"beads", "grid", "cubic", "custom"};

namespace {
constexpr double lorenz_sigma = 10.0, lorenz_rho = 28.0, lorenz_beta = 2.666666666;
// below this distance from a cylinder's line the point gets nothing from it
constexpr double on_line = 1e-9;

void (*const field_drawers[4])(double[3]) = {draw_field_lines_lorenz, draw_field_lines_magnetic,
                                             draw_field_lines_standard_map, draw_field_lines_standard_map_3D};
void (*const field_tracers[4])() = {field_trace_beads, field_trace_grid, field_trace_cubic, field_trace_custom};

// Copies of bead positions, so the seeds stay where they were when the knot moves later.
std::vector<std::array<double, 3>> custom_locations;

// the strips of the tracing in progress (the drawers add to them)
std::vector<FieldStrip>* target = nullptr;
// the cylinders the magnetic drawers sum over while a tracing runs
MagneticSegments tracing_segments;
// True only while trace_into runs the tracer; it tells the magnetic drawers that tracing_segments
// is already current.
bool tracing = false;
// while set, the magnetic drawer writes every point it emits
FILE* save_file = nullptr;

// what the last tracing was made from, and what it made
std::vector<double> cached_key;
std::vector<FieldStrip> cached_strips;
// While false, field_strips ignores cached_key and traces afresh.
bool cache_valid = false;
int cached_points = 0, cached_lines = 0;

// the tracer point and accumulator of the for_all_cylinders form of the field
double field_point[3], field_accumulator[3];

// The returned reference lasts only until the next call, which may reallocate or clear the vector.
// A drawer must therefore finish one strip before it starts another.
FieldStrip& new_strip(bool points) {
    static std::vector<FieldStrip> scratch;  // drawers called outside a tracing draw into nothing kept
    std::vector<FieldStrip>& out = target ? *target : scratch;
    if (!target) scratch.clear();
    out.emplace_back();
    out.back().points = points;
    return out.back();
}

void emit(FieldStrip& s, const double p[3]) { s.xyz.insert(s.xyz.end(), p, p + 3); }

// Outside a tracing the knot may have changed since the last load, so each call reloads it; inside
// one, reloading for every seed would be wasted work.
const MagneticSegments& segments_for_drawing() {
    if (!tracing) tracing_segments.load_knot();
    return tracing_segments;
}

// one magnetic strip from p0, stepping forward (sign 1) or backward (sign -1) along the field
void magnetic_strip(const double p0[3], double sign) {
    const MagneticSegments& segments = segments_for_drawing();
    FieldStrip& s = new_strip(false);
    // Reserving the full trace_N + 1 points up front avoids repeated reallocation while the strip
    // grows.
    s.xyz.reserve(size_t(trace_N + 1) * 3);
    double p[3] = {p0[0], p0[1], p0[2]}, f[3];
    for (int i = 0; i <= trace_N; i++) {
        segments.field_at(f, p);
        emit(s, p);
        if (save_file) fprintf(save_file, "%f %f %f\n", p[0], p[1], p[2]);
        // A plain Euler step: f is not normalised, so the points lie further apart where the field
        // is strong.
        for (int k = 0; k < 3; k++) p[k] += sign * trace_S * f[k];
    }
    // A blank line separates one strip from the next in the saved file.
    if (save_file) fputc('\n', save_file);
}

// Iterates the map on angles p and q, while the strip holds view coordinates in which 20 units
// make one full turn. With zero offsets, X = 0 gives p = 10 * pi / 10 = pi, and converting back
// gives pi * 10 / pi - 10 = 0. The seed is emitted as given, before any wrapping. In the 3D form z
// stays at the seed's height, so each orbit lies in a plane.
void standard_map(const double seed[3], double kick, bool three_d) {
    const double X = seed[0], Y = seed[1], z = three_d ? seed[2] : 0;
    const double two_pi = 2 * M_PI;
    double p = real_mod((X + 10) * M_PI / 10 + standard_map_poff, two_pi);
    double q = real_mod((Y + 10) * M_PI / 10 + standard_map_toff, two_pi);
    double x = X, y = Y;
    FieldStrip& s = new_strip(true);
    s.xyz.reserve(size_t(trace_N + 1) * 3);
    for (int i = 0; i <= trace_N; i++) {
        const double v[3] = {x, y, z};
        emit(s, v);
        // The order matters: p is kicked with the old q, then q advances by the new p. Using the
        // old p for q would give a different map.
        p = real_mod(p + kick * sin(q), two_pi);
        q = real_mod(q + p, two_pi);
        // Undoes the offset added at the start; the extra full turn leaves the angle unchanged and
        // offsets the subtraction.
        x = real_mod(p + two_pi - standard_map_poff, two_pi) * 10 / M_PI - 10;
        y = real_mod(q + two_pi - standard_map_toff, two_pi) * 10 / M_PI - 10;
    }
}

void trace_grid(bool cubic) {
    const int K = trace_K;
    // Guards the division below; with no cells there are no seeds.
    if (K < 1) return;
    // With trace_G = 10 and trace_K = 8 the step is 2.5 and the seeds run from -10 to 10: 9 * 9 =
    // 81 in the plane z = 0, or 729 for the cube.
    const double step = 2 * trace_G / K;
    for (int k = 0; k <= (cubic ? K : 0); k++)
        for (int j = 0; j <= K; j++)
            for (int i = 0; i <= K; i++) {
                double p[3] = {-trace_G + i * step, -trace_G + j * step, cubic ? -trace_G + k * step : 0};
                pfun_draw_field_lines(p);
            }
}

// everything a tracing depends on, as one list of numbers
std::vector<double> tracing_key() {
    // A new setting that alters the strips must be added here, or the cache will go on showing the
    // old ones. Settings used only when drawing, such as field_colour and trace_start, are left
    // out so that changing them costs no tracing.
    std::vector<double> key = {double(field_type),   double(tracer_type), double(trace_N),
                               double(trace_K),      trace_S,             trace_G,
                               field_deltat,         standard_map_K,      standard_map_poff,
                               standard_map_toff,    double(number_of_components)};
    for (int c = 0; c < number_of_components; c++) {
        key.push_back(links[c].first);
        key.push_back(links[c].last);
        key.push_back(links[c].closed);
    }
    // Every bead coordinate is stored and compared exactly, so moving a single bead causes a new
    // tracing.
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first; b <= links[c].last; b++) key.insert(key.end(), location[b], location[b] + 3);
    key.push_back(double(custom_locations.size()));
    for (const auto& p : custom_locations) key.insert(key.end(), p.begin(), p.end());
    // the drawer and tracer slots can be set apart from the types
    key.push_back(double(reinterpret_cast<uintptr_t>(pfun_draw_field_lines)));
    key.push_back(double(reinterpret_cast<uintptr_t>(pfun_field_trace)));
    return key;
}

void trace_into(std::vector<FieldStrip>& strips) {
    strips.clear();
    field_points_drawn = field_lines_drawn = 0;
    // The segments must be loaded before tracing is set, because from then on the drawers use them
    // without reloading.
    tracing_segments.load_knot();
    tracing = true;
    target = &strips;
    pfun_field_trace();
    // Clearing target sends later drawer calls to the scratch vector instead of into the finished
    // strips.
    target = nullptr;
    tracing = false;
}

void draw_strip(GraphicsServices& g, const FieldStrip& s) {
    if (s.points) g.begin_more_primitive(1);
    else g.begin_primitive(2);
    // Stops before an incomplete triple, and gives no vertices for an empty strip.
    for (size_t i = 0; i + 2 < s.xyz.size(); i += 3) g.vertex(&s.xyz[i]);
    g.end_primitive();
}
}  // namespace

void field_init() {
    select_field_type(0);
    select_tracer_type(0);
    trace_N = 432;
    trace_K = 8;
    trace_S = 0.02;
    trace_G = 10.0;
    field_deltat = 0.001;
    trace_start = 0;
    standard_map_poff = standard_map_toff = 0;
    custom_locations.clear();
    custom_locations.shrink_to_fit();
    // Clearing the flag is enough to force a new tracing, so cached_key can keep its old contents.
    cache_valid = false;
    cached_strips.clear();
}

// Tries the names in order and takes the first that scom accepts. On failure it complains with the
// list of choices and leaves *index untouched.
bool check_field_option(const char* word, int n, const char names[][field_name_size], int* index) {
    for (int i = 0; i < n; i++)
        if (scom(word, names[i])) {
            *index = i;
            return true;
        }
    std::string text = "!Unknown option `" + std::string(word) + "', choose from: ";
    for (int i = 0; i < n; i++) text += std::string(names[i]) + " ";
    complain("%s", text.c_str());
    return false;
}

void select_field_type(int type) {
    // An out-of-range number is ignored and the current selection stays; this also keeps the table
    // index within its four entries.
    if (type < 0 || type > 3) return;
    field_type = type;
    pfun_draw_field_lines = field_drawers[type];
}

void select_tracer_type(int type) {
    if (type < 0 || type > 3) return;
    tracer_type = type;
    pfun_field_trace = field_tracers[type];
}

int custom_location_count() { return int(custom_locations.size()); }

void installCustomLocations() {
    // Checked before the list is cleared, so an empty knot leaves the earlier locations in place.
    if (number_of_beads <= 0) {
        complain("!nothing to install");
        return;
    }
    custom_locations.clear();
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first; b <= links[c].last; b++)
            custom_locations.push_back({location[b][0], location[b][1], location[b][2]});
    output_it("current link installed as custom locations\n");
}

// ---- the magnetic field

void magnetic_field(double out[3], const double P[3], const double A[3], const double B[3]) {
    // Field at P of a straight segment from A to B, without any current factor. s is the unit
    // direction, d runs from P to A, t is the part of d along s, and rho is the distance from P to
    // the segment's line. For A = (-1,0,0), B = (1,0,0), P = (0,1,0): L = 2, t = -1, rho = 1, so
    // the size is 1/sqrt(2) + 1/sqrt(2) = 1.414, directed along +z.
    out[0] = out[1] = out[2] = 0;
    double s[3], d[3];
    sub_vector(s, B, A);
    const double L = magnitude(s);
    // Written as a negated comparison so that a NaN length also leaves the result at zero.
    if (!(L > 0)) return;
    mult_vector(s, s, 1 / L);
    sub_vector(d, A, P);
    const double t = dot(d, s);
    double perp[3];
    for (int k = 0; k < 3; k++) perp[k] = d[k] - t * s[k];
    const double rho = magnitude(perp);
    if (!(rho >= on_line)) return;
    double dir[3];
    cross(dir, d, s);
    const double n = magnitude(dir);
    if (!(n > 0)) return;
    const double size = ((L + t) / distanceBetween(B, P) - t / distanceBetween(A, P)) / rho;
    mult_vector(out, dir, size / n);
}

void magnetic_field(int bead, int component) {
    // The last bead pairs with the first, which closes the component.
    const int next = bead < links[component].last ? bead + 1 : links[component].first;
    double f[3];
    magnetic_field(f, field_point, location[bead], location[next]);
    add_vector(field_accumulator, field_accumulator, f);
}

void magnetic_field(double out[3], const double P[3]) {
    // The callback receives only a bead and a component, so the point and the running sum pass
    // through file-level variables. Two evaluations therefore cannot overlap.
    copy_vector(field_point, P);
    field_accumulator[0] = field_accumulator[1] = field_accumulator[2] = 0;
    // The pointer's type selects the (int, int) overload of magnetic_field.
    void (*callback)(int, int) = magnetic_field;
    for_all_cylinders(callback);
    copy_vector(out, field_accumulator);
}

// Unit normal of the bend A-B-C, from (B - A) x (C - B). For (0,0,0), (1,0,0), (1,1,0) it is
// (0,0,1).
void magnetic_field_dir_only(double out[3], const double A[3], const double B[3], const double C[3]) {
    double u[3], v[3], w[3];
    sub_vector(u, B, A);
    sub_vector(v, C, B);
    cross(w, u, v);
    out[0] = out[1] = out[2] = 0;
    normalize_vector(out, w);
}

// Each segment takes ten numbers: start point, unit direction, length, end point. field_at reads
// them by position, so this order and stride must change together with it.
void MagneticSegments::load_knot() {
    data.clear();
    cylinders::each_adjacent_pair([this](int b1, int, int b2, int) {
        double d[3];
        sub_vector(d, location[b2], location[b1]);
        const double L = magnitude(d);
        if (!(L > 0)) return;  // no length, no field
        data.insert(data.end(), location[b1], location[b1] + 3);
        for (int k = 0; k < 3; k++) data.push_back(d[k] / L);
        data.push_back(L);
        data.insert(data.end(), location[b2], location[b2] + 3);
    });
}

// With no segments loaded the field is zero. out is written only at the end, so it may be the same
// array as P.
void MagneticSegments::field_at(double out[3], const double P[3]) const {
    // the segment formula of magnetic_field with each segment's direction and length made once; as
    // s is a unit vector, |d x s| is rho, so the unit direction and the division by rho fold into rho^2
    double fx = 0, fy = 0, fz = 0;
    const double* e = data.data();
    const double* end = e + data.size();
    for (; e < end; e += stride) {
        const double dx = e[0] - P[0], dy = e[1] - P[1], dz = e[2] - P[2];
        const double sx = e[3], sy = e[4], sz = e[5], L = e[6];
        const double t = dx * sx + dy * sy + dz * sz;
        const double px = dx - t * sx, py = dy - t * sy, pz = dz - t * sz;
        const double rho2 = px * px + py * py + pz * pz;
        // The same cut-off as in magnetic_field, squared to spare a root; it also keeps rho2 from
        // being zero in the division.
        if (!(rho2 >= on_line * on_line)) continue;
        const double ex = e[7] - P[0], ey = e[8] - P[1], ez = e[9] - P[2];
        const double size =
            ((L + t) / std::sqrt(ex * ex + ey * ey + ez * ez) - t / std::sqrt(dx * dx + dy * dy + dz * dz)) / rho2;
        fx += (dy * sz - dz * sy) * size;
        fy += (dz * sx - dx * sz) * size;
        fz += (dx * sy - dy * sx) * size;
    }
    out[0] = fx;
    out[1] = fy;
    out[2] = fz;
}

// ---- the drawers

void draw_field_lines_lorenz(double p[3]) {
    // Emits one point for every 20 Euler steps, so the path is integrated more finely than it is
    // drawn. With field_deltat = 0.001 neighbouring points are 0.02 time units apart, and 432
    // intervals cover 8.64.
    double x = p[0], y = p[1], z = p[2];
    FieldStrip& s = new_strip(false);
    s.xyz.reserve(size_t(trace_N + 1) * 3);
    const double dt = field_deltat;
    for (int i = 0; i <= trace_N; i++) {
        const double v[3] = {x, y, z};
        emit(s, v);
        for (int k = 0; k < 20; k++) {
            // All three new values are worked out from the old x, y and z before any is
            // overwritten.
            const double nx = x + lorenz_sigma * (y - x) * dt;
            const double ny = y + (x * (lorenz_rho - z) - y) * dt;
            const double nz = z + (x * y - lorenz_beta * z) * dt;
            x = nx;
            y = ny;
            z = nz;
        }
    }
}

void draw_field_lines_magnetic(double p[3]) {
    // The forward and backward strips from one seed count as a single line; with trace_N = 432
    // each seed adds 864 points.
    field_points_drawn += 2 * trace_N;
    field_lines_drawn += 1;
    magnetic_strip(p, 1);
    magnetic_strip(p, -1);
}

// Draws a single step from the seed, showing the field's local direction and strength instead of a
// whole line.
void draw_field_lines_magnetic2(double p[3]) {
    const MagneticSegments& segments = segments_for_drawing();
    double f[3], q[3];
    segments.field_at(f, p);
    for (int k = 0; k < 3; k++) q[k] = p[k] + trace_S * f[k];
    FieldStrip& s = new_strip(false);
    emit(s, p);
    emit(s, q);
}

void draw_field_lines_standard_map(double p[3]) { standard_map(p, standard_map_K, false); }

// The kick grows with height: 0.6 at z = -10, 1.3 at z = 0 and 2.0 at z = 10.
void draw_field_lines_standard_map_3D(double p[3]) { standard_map(p, 0.07 * p[2] + 1.3, true); }

void draw_field_start(double p[3]) {
    FieldStrip& s = new_strip(true);
    emit(s, p);
}

void field_trace_beads() {
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first; b <= links[c].last; b++) {
            // A copy, because drawers take a writable point and must not be able to move the bead.
            double p[3] = {location[b][0], location[b][1], location[b][2]};
            pfun_draw_field_lines(p);
        }
}

void field_trace_grid() { trace_grid(false); }

void field_trace_cubic() { trace_grid(true); }

void field_trace_custom() {
    // a copy: a drawer may not change the list, but the seeds must not move while it runs
    const std::vector<std::array<double, 3>> seeds = custom_locations;
    for (auto p : seeds) pfun_draw_field_lines(p.data());
}

// Moves P by par_par2 times the summed inverse-square push of the beads. d / r^3 is the unit
// direction over r^2: a bead 2 away contributes 2 / 8 = 0.25. A positive par_par2 moves P away
// from the beads.
void update_tracer(double P[3]) {
    double f[3] = {0, 0, 0};
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first; b <= links[c].last; b++) {
            double d[3];
            sub_vector(d, P, location[b]);
            const double r = magnitude(d);
            if (!(r > 0)) continue;  // a charge exerts nothing on itself
            for (int k = 0; k < 3; k++) f[k] += d[k] / (r * r * r);
        }
    for (int k = 0; k < 3; k++) P[k] += par_par2 * f[k];
}

// Advances the caller's P itself, which ends 103 steps on; the last position reached is not
// emitted.
void trace_field_line(double P[3]) {
    FieldStrip& s = new_strip(false);
    for (int i = 0; i < 103; i++) {
        emit(s, P);
        update_tracer(P);
    }
}

// ---- the cache and the frame

const std::vector<FieldStrip>& field_strips(bool force) {
    std::vector<double> key = tracing_key();
    if (force || !cache_valid || key != cached_key) {
        trace_into(cached_strips);
        cached_key = std::move(key);
        cache_valid = true;
        cached_points = field_points_drawn;
        cached_lines = field_lines_drawn;
    }
    // Restores the counts on a cache hit too, when no drawer has run and draw_field_lines has
    // already zeroed them.
    field_points_drawn = cached_points;
    field_lines_drawn = cached_lines;
    return cached_strips;
}

void draw_field_lines() {
    field_points_drawn = field_lines_drawn = 0;
    GraphicsServices& g = graphics();
    g.push_overlay_attributes();
    g.enable(GLCapability::lighting, false);
    const unsigned c = field_colour;
    g.colour(float(c & 255) / 255, float(c >> 8 & 255) / 255, float(c >> 16 & 255) / 255, 1);
    bool saving = false;
    // Saves a single frame, as the mode is reset to 0 below. The tracing is forced because points
    // are written only while the magnetic drawer runs, and a cache hit would write none.
    if (par_debug_mode == 8888) {
        fputs("opening file for saving!\n", stdout);
        save_file = open_for_replacing("f", "w");
        saving = true;
    }
    const std::vector<FieldStrip>& strips = field_strips(saving);
    if (saving) {
        fputs("closing file!\n", stdout);
        if (save_file) close_file(save_file);
        save_file = nullptr;
        par_debug_mode = 0;
    }
    for (const FieldStrip& s : strips) draw_strip(g, s);
    // trace_start is both the switch and the point size of the red seed markers.
    if (trace_start > 0.5) {
        std::vector<FieldStrip> markers;
        void (*drawer)(double[3]) = pfun_draw_field_lines;
        const int points = field_points_drawn, lines = field_lines_drawn;
        // Running the tracer with this drawer swapped in marks exactly the seeds it would use.
        pfun_draw_field_lines = draw_field_start;
        target = &markers;
        pfun_field_trace();
        target = nullptr;
        // The drawer must be put back before the next field_strips call, as the pointer is part of
        // the key.
        pfun_draw_field_lines = drawer;
        field_points_drawn = points;
        field_lines_drawn = lines;
        g.point_size(trace_start);
        g.colour(1, 0, 0, 1);
        for (const FieldStrip& s : markers) draw_strip(g, s);
        g.point_size(1);
    }
    g.pop_attributes();
}
