// crossings.cpp — the crossing list of the current knot in the chosen projection.
#include "invariants/crossings.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "invariants/acn.h"
#include "invariants/crossing_finder.h"
#include "model/arrays.h"
#include "model/iterators.h"

Xing* head_xing = nullptr;
Xing* tail_xing = nullptr;
int xing_count = 0;
Xing** first_xing_this_edge = nullptr;
int* xings_this_cylinder = nullptr;
double (*proj2d)[3] = nullptr;

int xing_projection = 4;
int xing_projection2 = 2;
double xing_projection_matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
void (*xing_view_project)(const double in[3], double out[3]) = nullptr;
void (*xing_view_refresh)() = nullptr;

void view_project_point(const double in[3], double out[3]) {
    if (xing_view_project) {
        xing_view_project(in, out);
    } else {
        for (int k = 0; k < 3; k++) out[k] = in[k];
    }
}
bool xing_need_closed = true;
int writhe = 0;
int* lnknum = nullptr;
bool fast_linking_number = false;

bool show_dt = true;
bool show_lktwwr = false;
bool alphabetic_dt = false;

namespace {

const char* const projection_names[] = {"x", "y", "z", "view", "test"};

// records live here between compute_xings and free_xings; a deque keeps their addresses
std::deque<Xing> records;

// the per-bead arrays and their depth companion, sized together
std::vector<Xing*> edge_heads;
std::vector<int> edge_counts;
std::vector<double> edge_proj;   // three per bead
std::vector<double> edge_depth;  // projected depth per bead
int allocated_beads = 0;

std::vector<xing_finder::Range> ranges;
xing_finder::SweepScratch sweep;

void set_matrix_for_projection() {
    if (xing_projection == 8 && xing_view_refresh) xing_view_refresh();
    double* m = xing_projection_matrix;
    for (int k = 0; k < 16; k++) m[k] = k % 5 == 0 ? 1 : 0;
    if (xing_projection == 1) {  // 90° about y: (X, Y, Z) → (Z, Y, −X)
        m[0] = 0, m[2] = -1, m[8] = 1, m[10] = 0;
    } else if (xing_projection == 2) {  // 90° about x: (X, Y, Z) → (X, −Z, Y)
        m[5] = 0, m[6] = 1, m[9] = -1, m[10] = 0;
    }
}

// the bead's position in the projection: plane coordinates and a depth that grows towards the viewer
void map_point(const double p[3], double out[3]) {
    if (xing_projection == 8 && xing_view_project) {
        xing_view_project(p, out);
        out[2] = -out[2];  // window depth grows away from the viewer
        return;
    }
    const double* m = xing_projection_matrix;
    for (int r = 0; r < 3; r++) out[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
}

double position_on(const Xing* x, int edge) { return x->over_edge == edge ? x->over_pos : x->under_pos; }
Xing** next_on(Xing* x, int edge) { return x->over_edge == edge ? &x->next_on_over : &x->next_on_under; }

// the end beads of each record's two cylinders, by id, for ordering crossings that meet at one place
struct XingEnds {
    int over_end, under_end;
};
std::vector<XingEnds> record_ends;

// the other cylinder of record x, seen from edge: its start and end beads
void other_cylinder(const Xing* x, int edge, int& start, int& end) {
    const XingEnds& e = record_ends[static_cast<size_t>(x->id)];
    if (x->over_edge == edge) start = x->under_edge, end = e.under_end;
    else start = x->over_edge, end = e.over_end;
}

int edge_end(const Xing* x, int edge) {
    const XingEnds& e = record_ends[static_cast<size_t>(x->id)];
    return x->over_edge == edge ? e.over_end : e.under_end;
}

// true when record x comes before record y along edge
bool before_on(const Xing* x, const Xing* y, int edge) {
    int xs, xe, ys, ye;
    other_cylinder(x, edge, xs, xe);
    other_cylinder(y, edge, ys, ye);
    return xing_finder::before_along(proj2d, edge, edge_end(x, edge), xs, xe, position_on(x, edge), ys, ye,
                                     position_on(y, edge));
}

// after every record that comes before it; among records at one place the newest first
void insert_on_chain(Xing* x, int edge) {
    Xing** link = &first_xing_this_edge[edge];
    while (*link && before_on(*link, x, edge)) link = next_on(*link, edge);
    *next_on(x, edge) = *link;
    *link = x;
}

void fill_ranges() {
    ranges.clear();
    for (int c = 0; c < number_of_components; c++) ranges.push_back({links[c].first, links[c].last, links[c].closed != 0});
}

}  // namespace

const char* xing_projection_name(int index) {
    return index >= 0 && index < 5 ? projection_names[index] : "z";
}

void compute_xings_allocate(int beads) {
    if (beads < 1) {
        std::vector<Xing*>().swap(edge_heads);
        std::vector<int>().swap(edge_counts);
        std::vector<double>().swap(edge_proj);
        std::vector<double>().swap(edge_depth);
        allocated_beads = 0;
    } else if (beads > allocated_beads) {
        allocated_beads = beads + 20;
        edge_heads.assign(static_cast<size_t>(allocated_beads), nullptr);
        edge_counts.assign(static_cast<size_t>(allocated_beads), 0);
        edge_proj.assign(3 * static_cast<size_t>(allocated_beads), 0.0);
        edge_depth.assign(static_cast<size_t>(allocated_beads), 0.0);
    }
    first_xing_this_edge = allocated_beads ? edge_heads.data() : nullptr;
    xings_this_cylinder = allocated_beads ? edge_counts.data() : nullptr;
    proj2d = allocated_beads ? reinterpret_cast<double (*)[3]>(edge_proj.data()) : nullptr;
}

void free_xings() {
    records.clear();
    record_ends.clear();
    head_xing = tail_xing = nullptr;
    xing_count = 0;
}

namespace {
// the crossings seen from above of the link checked last, and the beads and components they were
// counted on: a script asking one link several questions (the `homfly` road sets options, computes and
// puts them back) has them counted once
struct CountedLink {
    std::vector<double> beads;
    std::vector<int> components;  // first, last and closed of each
    int crossings = -1;
} counted;

int crossings_from_above() {
    std::vector<int> components;
    for (int c = 0; c < number_of_components; c++) components.insert(components.end(), {links[c].first, links[c].last, links[c].closed});
    const size_t bytes = 3 * sizeof(double) * static_cast<size_t>(number_of_beads);
    // the count itself prints its pairs in debug mode
    if (!par_debug_mode && counted.crossings >= 0 && components == counted.components &&
        counted.beads.size() * sizeof(double) == bytes && memcmp(counted.beads.data(), location, bytes) == 0)
        return counted.crossings;
    const double z[3] = {0, 0, 1};
    counted.crossings = brute_force_xing_number_aux(z);
    counted.beads.assign(&location[0][0], &location[0][0] + 3 * static_cast<size_t>(number_of_beads));
    counted.components = std::move(components);
    return counted.crossings;
}
}  // namespace

bool is_a_valid_link() {
    if (number_of_components < 1) {
        complain("!nothing loaded");
        return false;
    }
    if (number_of_beads > par_max_number_beads_xings) {
        snprintf(output_buffer, sizeof output_buffer,
                 "!number of beads (%d) exceeds maximum number allowed (%d) for this operation, try setting mxbx = %d",
                 number_of_beads, par_max_number_beads_xings, number_of_beads);
        complain(output_buffer);
        return false;
    }
    for (int c = 0; c < number_of_components; c++) {
        if (xing_need_closed && !links[c].closed) {
            complain("!component #%d is not closed", c);
            return false;
        }
        if (links[c].last - links[c].first < 2) {
            complain("!component #%d has too few vertices", c);
            return false;
        }
    }
    const int n = crossings_from_above();
    if (n >= 334) {
        complain("!too many crossings (%d)", n);
        return false;
    }
    return true;
}

namespace {

// the bead the cylinder starting at b runs to
int cylinder_end_of(int b) {
    for (int c = 0; c < number_of_components; c++)
        if (b >= links[c].first && b <= links[c].last) return b < links[c].last ? b + 1 : links[c].first;
    return b;
}

void record_xing(int over, int under, int over_end, int under_end, int sign, double over_pos, double under_pos,
                 double x, double y) {
    records.emplace_back();
    Xing* r = &records.back();
    *r = Xing{};
    if (tail_xing) tail_xing->next = r;
    else head_xing = r;
    tail_xing = r;
    r->id = xing_count++;
    r->sign = sign;
    r->over_edge = over;
    r->under_edge = under;
    r->over_pos = over_pos;
    r->under_pos = under_pos;
    r->x = x;
    r->y = y;
    r->z = (location[over][2] + location[under][2]) * 0.5;
    record_ends.push_back({over_end, under_end});
    insert_on_chain(r, over);
    insert_on_chain(r, under);
    xings_this_cylinder[over]++;
    xings_this_cylinder[under]++;
}

}  // namespace

void mark_xing(int over, int under, int sign, double over_pos, double under_pos, double x, double y) {
    record_xing(over, under, cylinder_end_of(over), cylinder_end_of(under), sign, over_pos, under_pos, x, y);
}

void mark_xings(int i, int ci, int j, int cj) {
    const int i1 = i < links[ci].last ? i + 1 : links[ci].first;
    const int j1 = j < links[cj].last ? j + 1 : links[cj].first;
    const double *a0 = proj2d[i], *a1 = proj2d[i1], *b0 = proj2d[j], *b1 = proj2d[j1];
    if (!xing_finder::boxes_overlap(a0, a1, b0, b1)) return;
    double a = 0, b = 0;
    int dir = 0;  // +1 when B runs from right to left of A
    if (!xing_finder::segments_cross(proj2d, i, i1, j, j1, a, b, dir)) return;
    const double dA = edge_depth[i] + a * (edge_depth[i1] - edge_depth[i]);
    const double dB = edge_depth[j] + b * (edge_depth[j1] - edge_depth[j]);
    const double deg = 57.29577951308232;
    const double thetaA = std::atan2(a1[1] - a0[1], a1[0] - a0[0]) * deg;
    const double thetaB = std::atan2(b1[1] - b0[1], b1[0] - b0[0]) * deg;
    const bool a_over = dA > dB;  // equal depths: the higher bead number is over
    const double over_theta = a_over ? thetaA : thetaB;
    // the under strand turns left of the over one (a positive sine of their angle) in the moved diagram
    const int sign = a_over ? dir : -dir;
    writhe += sign;
    if (lnknum) lnknum[ci * number_of_components + cj] += sign;
    if (par_debug_mode >= 3) printf("xing %d: cyl %d %s%d   %f %f  %d\n", xing_count, i, a_over ? "over " : "under ", j, a, b, sign);
    const double px = a0[0] + a * (a1[0] - a0[0]), py = a0[1] + a * (a1[1] - a0[1]);
    if (a_over) record_xing(i, j, i1, j1, sign, a, b, px, py);
    else record_xing(j, i, j1, i1, sign, b, a, px, py);
    tail_xing->angle = (over_theta + 45) * 0.017453292519943295;
}

int compute_xings() {
    free_xings();
    compute_xings_allocate(number_of_beads);
    writhe = 0;
    set_matrix_for_projection();
    const double start = elapsed_T();
    for (int b = 0; b < number_of_beads; b++) {
        double out[3];
        map_point(location[b], out);
        proj2d[b][0] = out[0];
        proj2d[b][1] = out[1];
        proj2d[b][2] = 0;
        edge_depth[static_cast<size_t>(b)] = out[2];
        first_xing_this_edge[b] = nullptr;
        xings_this_cylinder[b] = 0;
    }
    if (par_debug_mode >= 3) printf("\n");
    if (fast_linking_number) {
        cylinders::each_pair_in_overlapping_components([](int i, int ci, int j, int cj) { mark_xings(i, ci, j, cj); });
    } else {
        fill_ranges();
        xing_finder::each_overlapping_pair(ranges.data(), number_of_components, proj2d, sweep,
                                           [](int i, int ci, int j, int cj) { mark_xings(i, ci, j, cj); });
    }
    if (par_debug_mode > 0) printf("%f s\n", elapsed_T() - start);
    if (par_debug_mode >= 3) print_out_xing_info();
    return xing_count;
}

int number_of_xings() {
    const int n = compute_xings();
    free_xings();
    return n;
}

std::vector<Nodarium::XingPoint> xingList(bool* ok) {
    std::vector<Nodarium::XingPoint> points;
    if (!is_a_valid_link()) {
        if (ok) *ok = false;
        return points;
    }
    const int projection = xing_projection, projection2 = xing_projection2;
    xing_projection = 4;
    xing_projection2 = 2;
    compute_xings();
    xing_projection = projection;
    xing_projection2 = projection2;
    for (const Xing* x = head_xing; x; x = x->next) {
        Nodarium::XingPoint p;
        p.location = Nodarium::Point(x->x, x->y, 0);
        p.angle = x->angle;
        p.sign = x->sign;
        points.push_back(p);
    }
    free_xings();
    if (ok) *ok = true;
    return points;
}

namespace {
// builds the list, writes its table to out (and prints its crossing lines when print is set), hands back
// the position of crossing id; whether it was found (0 for an invalid knot, or for id >= 0 not found)
int xing_table(bool print, int id, double* x, double* y, FILE* out) {
    if (!is_a_valid_link()) return 0;
    compute_xings();
    if (out) fprintf(out, "%d %d\n", number_of_beads, number_of_components);
    bool found = false;
    char line[400];
    for (const Xing* r = head_xing; r; r = r->next) {
        snprintf(line, sizeof line, "%d %d %d %d %f %f %f %f %f %d\n", r->id, 0, r->under_edge, r->over_edge,
                 r->under_pos, r->over_pos, r->x, r->y, r->angle, r->sign);
        if (out) fputs(line, out);
        if (print) output_it(line);
        if (r->id == id) {
            found = true;
            if (x) *x = r->x;
            if (y) *y = r->y;
        }
    }
    free_xings();
    if (id >= 0 && !found) {
        complain("no crossing with that ID number");
        return 0;
    }
    return found ? 1 : 0;
}
}  // namespace

bool find_xing(int id, double* x, double* y) { return xing_table(false, id, x, y, nullptr) != 0; }

void write_xing_table(FILE* out, bool print) { xing_table(print, -1, nullptr, nullptr, out); }

void print_out_xing_info() {
    printf("\n");
    const Xing* last = nullptr;
    for (int b = 0; b < number_of_beads; b++) {
        if (!first_xing_this_edge[b]) continue;
        printf("\ncyl %d: ", b);
        for (Xing* r = first_xing_this_edge[b]; r; r = *next_on(r, b)) {
            if (r->over_edge == b) printf("over %d (%f) ", r->under_edge, r->over_pos);
            else printf("under %d (%f) ", r->over_edge, r->under_pos);
            last = r;
        }
        if (last) printf("x %f  y %f\n", last->x, last->y);
    }
    fflush(stdout);
}


void reset_crossing_display() {
    show_dt = true;
    show_lktwwr = false;
}

void reset_crossing_projection() {
    xing_projection = 4;
    xing_projection2 = 2;
    alphabetic_dt = false;
}
