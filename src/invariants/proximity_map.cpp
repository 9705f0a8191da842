// proximity_map.cpp — the proximity map's measures, its packed matrix and its refresh, the ramps and
// the two files.
#include "invariants/proximity_map.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/files.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "foundation/worker_pool.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "model/arrays.h"

int map_mode = 1;
int max_nbeads_allowed = 1500;
double map_clip_distance = 20.0;
double map_hue_start = 0, map_hue_range = 258.0;
double map_heat_step = 0.2;
int map_heat_steps = 9;
double map_heat_centre = 8.0, map_heat_width = 2.5;
int map_heatmap = 0;
MapColourRamp map_distance_to_colour = map_distance_to_colour0;
HueColourFunction map_spectrum_colour = hsv_to_rgb;

int pmap_size = 0;
double* pmap_distance = nullptr;
unsigned pmap_refresh_count = 0;

int map_window_opened = 0;
int map_window_id = 0;
double map_scale = 1.0, map_angle = 0, map_xoff = 0, map_yoff = 0;
int map_on_top = 0;

int map_cylinderA = 0, map_cylinderB = 0;
bool map_draw_pair = false;
int mapping_enabled = 0;

namespace {

// the bead count last refused as too many, so that the complaint is not repeated every step
int refused_bead_count = -1;

// the unit vector from a to b, or zero when they coincide
void unit_from(double u[3], const double a[3], const double b[3]) {
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double m = magnitude(d);
    for (int k = 0; k < 3; k++) u[k] = m > 0 ? d[k] / m : 0;
}

// (1 - |u . v|) |p - q|: parallel and anti-parallel strands count as close whatever their distance
double angle_measure(const double u[3], const double v[3], const double p[3], const double q[3]) {
    // a unit vector's square can round a little above 1: no measure falls below 0
    return std::max(0.0, 1 - std::fabs(dot(u, v))) * distanceBetween(p, q);
}

// Parallel segments are closest at an end of one of them, so the four end-to-segment distances give
// the exact answer; distance_between would complain of (and sample) every collinear pair, which lattice
// knots are full of, and from the worker threads.
double edge_distance(const double p1[3], const double p2[3], const double q1[3], const double q2[3]) {
    const double u[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double v[3] = {q2[0] - q1[0], q2[1] - q1[1], q2[2] - q1[2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2], vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    if (nn < 1e-5 * uu * vv)
        return std::min(std::min(distance_between_point_and_segment(p1, q1, q2), distance_between_point_and_segment(p2, q1, q2)),
                        std::min(distance_between_point_and_segment(q1, p1, p2), distance_between_point_and_segment(q2, p1, p2)));
    double a[3], b[3];
    return distance_between(p1, p2, q1, q2, a, b);
}

// ---- the refresh, one task a row over contiguous copies of what the mode reads

struct RefreshJob {
    int n = 0;
    int mode = 1;
    double* out = nullptr;
    std::vector<double> first, second;  // per element: its bead (and, for edges, its next bead) or unit vector
};

void refresh_row(void* context, int i) {
    const RefreshJob& job = *static_cast<const RefreshJob*>(context);
    const int n = job.n;
    double* row = job.out + pmap_index(n, i, i);
    row[0] = 0;
    const double* P = job.first.data();
    const double* Q = job.second.data();
    const double* pi = P + 3 * i;
    const double* qi = Q + 3 * i;
    switch (job.mode) {
    case 1:
        for (int j = i + 1; j < n; j++)
            row[j - i] = static_cast<float>(edge_distance(pi, qi, P + 3 * j, Q + 3 * j));
        break;
    case 2:
        for (int j = i + 1; j < n; j++) row[j - i] = static_cast<float>(distanceBetween(pi, P + 3 * j));
        break;
    case 4:
        for (int j = i + 1; j < n; j++) {
            double a[3] = {pi[0], pi[1], pi[2]}, b[3] = {P[3 * j], P[3 * j + 1], P[3 * j + 2]};
            row[j - i] = static_cast<float>(lattice_distance(a, b));
        }
        break;
    case 8:
        for (int j = i + 1; j < n; j++) row[j - i] = angle_measure(qi, Q + 3 * j, pi, P + 3 * j);
        break;
    default:
        for (int j = i + 1; j < n; j++) row[j - i] = 0;
        break;
    }
}

// below this many rows the workers are not worth waking
constexpr int threaded_rows = 200;

void fill_matrix(int n) {
    static RefreshJob job;
    job.n = n;
    job.mode = map_mode;
    job.out = pmap_distance;
    job.first.resize(3 * static_cast<size_t>(n));
    job.second.resize(3 * static_cast<size_t>(n));
    // the neighbour arrays are absent in the graph form: there the edge and angle measures are 0
    const bool linked = next_bead && prev_bead;
    for (int b = 0; b < n; b++) {
        double* p = &job.first[3 * static_cast<size_t>(b)];
        double* q = &job.second[3 * static_cast<size_t>(b)];
        for (int k = 0; k < 3; k++) p[k] = location[b][k], q[k] = 0;
        if (!linked) continue;
        if (map_mode == 1)
            for (int k = 0; k < 3; k++) q[k] = location[next_bead[b]][k];
        else if (map_mode == 8)
            unit_from(q, location[prev_bead[b]], location[b]);
    }
    if (!linked && (map_mode == 1 || map_mode == 8)) job.mode = 0;
    const int threads = n < threaded_rows ? 1 : worker_threads(0);
    worker_pool().run(n, threads, refresh_row, &job);
}

// asks the map window for a redraw (raised on request) and comes back to the view window
void post_map_redisplay(bool raise) {
    if (!doing_graphics || !map_window_opened) return;
    GraphicsServices& g = graphics();
    g.set_window(map_window_id);
    g.post_redisplay();
    if (raise && map_on_top) g.pop_window();
    select_view_window();
}

// an open map window shows the new knot
void refresh_map_for_new_knot() {
    if (doing_graphics && map_window_opened) map_refresh(true);
}
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(refresh_map_for_new_knot), true);

// the ramps' shared HSV form: t in 0 .. 1 runs the hue over its span and the value down to black
void hue_ramp(HueColourFunction f, double& r, double& g, double& b, double t) {
    f(t * map_hue_range + map_hue_start, 1.0, 1.0 - t, &r, &g, &b);
}

double clipped(double d) { return std::min(1.0, d / map_clip_distance); }

// the name given, or "proxmap", with the extension
bool output_name(char* out, size_t size, const char* name, int count, const char* extension) {
    snprintf(out, size, "%s", count > 0 && name && name[0] ? name : "proxmap");
    if (!append_extension(extension, out, size)) {
        complain("!file name too long");
        return false;
    }
    return true;
}

unsigned char byte_of(double c) { return static_cast<unsigned char>(std::lround(std::clamp(c, 0.0, 1.0) * 255)); }

}  // namespace

int lattice_distance(double* a, double* b) {
    const double sum = std::round(std::fabs(a[0] - b[0])) + std::round(std::fabs(a[1] - b[1])) +
                       std::round(std::fabs(a[2] - b[2]));
    return sum < INT_MAX ? static_cast<int>(sum) : INT_MAX;
}

double map_distance(int i, int j) {
    switch (map_mode) {
    case 1:
        if (!next_bead) return 0;
        return edge_distance(location[i], location[next_bead[i]], location[j], location[next_bead[j]]);
    case 2:
        return distanceBetween(location[i], location[j]);
    case 4:
        return lattice_distance(location[i], location[j]);
    case 8: {
        if (!prev_bead) return 0;
        double u[3], v[3];
        unit_from(u, location[prev_bead[i]], location[i]);
        unit_from(v, location[prev_bead[j]], location[j]);
        return angle_measure(u, v, location[i], location[j]);
    }
    default:
        return 0;
    }
}

void map_refresh(bool) {
    const int n = number_of_beads;
    if (n < 4) return;
    if (n > max_nbeads_allowed) {
        if (n != refused_bead_count) {
            refused_bead_count = n;
            complain("!map: too many beads!");
            print_formatted("only allowing %d but you have %d, use `map nbeads NEWMAX' to increase limit\n",
                            max_nbeads_allowed, n);
        }
        return;
    }
    post_map_redisplay(false);
    if (n != pmap_size || !pmap_distance) {
        free(pmap_distance);
        // the packed half: pmap_index(n, n - 1, n - 1) is the last of these
        const size_t entries = static_cast<size_t>(n) * (static_cast<size_t>(n) + 1) / 2;
        pmap_distance = static_cast<double*>(calloc(entries, sizeof(double)));
        pmap_size = pmap_distance ? n : 0;
        map_init_pair();
        if (!pmap_distance) {
            complain("!not enough memory for the proximity map");
            return;
        }
    }
    fill_matrix(n);
    pmap_refresh_count++;
}

bool map_matrix_current() {
    if (pmap_size != number_of_beads) map_refresh();
    return pmap_distance && pmap_size >= 4 && pmap_size == number_of_beads;
}

const char* map_mode_word() {
    switch (map_mode) {
    case 1: return "edge";
    case 2: return "bead";
    case 4: return "lattice";
    default: return "";
    }
}

const char* map_mode_plural() {
    switch (map_mode) {
    case 1: return "edges";
    case 2: return "beads";
    case 4: return "lattice";
    default: return "angle";
    }
}

void map_distance_to_colour0(double& r, double& g, double& b, double d) { hue_ramp(hsv_to_rgb, r, g, b, clipped(d)); }

void map_distance_to_colour1(double& r, double& g, double& b, double d) { r = g = b = 1.0 - clipped(d); }

void map_distance_to_colour2(double& r, double& g, double& b, double d) {
    hue_ramp(map_spectrum_colour, r, g, b, clipped(d));
}

void map_distance_to_colour3(double& r, double& g, double& b, double d) {
    const int L = map_heat_steps;
    const double levels = d / map_heat_step;
    // beyond the last band (and for a distance that is no number) it is black
    if (!(levels >= 0 && levels < L + 1) || L <= 0) {
        r = g = b = 0;
        return;
    }
    const int k = static_cast<int>(levels);
    r = static_cast<double>(L - k) / L;
    g = 0;
    b = static_cast<double>(k) / L;
}

void map_distance_to_colour4(double& r, double& g, double& b, double d) {
    hue_ramp(hsv_to_rgb, r, g, b, std::min(1.0, std::fabs(d - map_heat_centre) / map_heat_width));
}

bool map_select_heatmap(int k) {
    static const MapColourRamp ramps[5] = {map_distance_to_colour0, map_distance_to_colour1, map_distance_to_colour2,
                                           map_distance_to_colour3, map_distance_to_colour4};
    if (k < 0 || k > 4) return false;
    map_heatmap = k;
    map_distance_to_colour = ramps[k];
    return true;
}

void map_output_to_csv(const char* name, int count) {
    if (!map_matrix_current()) {
        complain("!nothing to output!");
        return;
    }
    char file[command_word_size + 8];
    if (!output_name(file, sizeof file, name, count, ".csv")) return;
    FILE* fp = nullptr;
    if (!open_file(file, "w", &fp)) return;
    output_it(map_mode_word());
    const int n = pmap_size;
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) fprintf(fp, j ? ", %f" : "%f", map_distance(i, j));
        fputc('\n', fp);
    }
    if (fclose(fp) != 0) return;
    output_it(" proximity map written to file `%s'\n", file);
}

void map_imgout(const char* name, int count) {
    if (!map_matrix_current()) {
        complain("!nothing to output!");
        return;
    }
    char file[command_word_size + 8];
    if (!output_name(file, sizeof file, name, count, ".ppm")) return;
    FILE* fp = nullptr;
    if (!open_file(file, "wb", &fp)) return;
    const int n = pmap_size;
    fprintf(fp, "P6\n%d %d\n255\n", n, n);
    std::vector<unsigned char> row(3 * static_cast<size_t>(n));
    for (int i = n - 1; i >= 0; i--) {
        for (int j = 0; j < n; j++) {
            double r = 0, g = 0, b = 0;
            map_distance_to_colour(r, g, b, map_distance(i, j));
            row[3 * j] = byte_of(r);
            row[3 * j + 1] = byte_of(g);
            row[3 * j + 2] = byte_of(b);
        }
        fwrite(row.data(), 1, row.size(), fp);
    }
    if (fclose(fp) != 0) return;
    print_formatted("Proximity map image of size %d by %d written to file `%s'\n", n, n, file);
}

void map_refresh2() { post_map_redisplay(true); }

void map_init_pair() {
    map_cylinderA = map_cylinderB = 0;
    map_draw_pair = false;
}

// the pair outlives the knot it was chosen on: a smaller knot must not be read past its end
bool map_pair_drawable() {
    return map_draw_pair && number_of_beads >= 4 && map_cylinderA >= 0 && map_cylinderA < number_of_beads &&
           map_cylinderB >= 0 && map_cylinderB < number_of_beads;
}
