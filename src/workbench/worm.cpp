// worm.cpp — worms: made at random or from the knot, embedded into the bead arrays, read and written as
// WORM sections. Base-pair triads live beside them (triads.cpp).
#include "workbench/worm.h"

#include <cmath>
#include <list>
#include <vector>

#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "graphics/window_records.h"
#include "model/arrays.h"

namespace {
// Holds the list of worms and turns them into beads. create_worm, worm_use_current and
// handle_WORM_section fill the list with segments of one length and three angles in radians.
// embed_worms then replays the list into the emptied bead arrays, multiplying each segment's turn
// onto a running frame and stepping along that frame's w. Segment ids and positions are written by
// embedding, so looking a segment up by bead number needs an embedding first, and the numbers may
// change with the next one.
constexpr double deg = M_PI / 180.0;

struct Worm {
    double start[3] = {0, 0, 0};
    std::vector<WormSegment> segments;
    int number = 0;
};
std::list<Worm> worms;

// The next pointers point into the worm's own vector, so this has to run again after the vector is
// resized. The last segment gets null, which keeps a walk along next inside one worm.
void link_segments(Worm& w) {
    for (size_t i = 0; i + 1 < w.segments.size(); i++) w.segments[i].next = &w.segments[i + 1];
    if (!w.segments.empty()) w.segments.back().next = nullptr;
}

void mat_mul(double out[3][3], const double a[3][3], const double b[3][3]) {
    // The product is built apart from out because embed_worm passes F both as an operand and as
    // the result.
    double r[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) out[i][j] = r[i][j];
}

// Appends the worm as one open component of n + 1 beads. The bead and component counts go up only
// at the end, so an early return leaves them unchanged. With 3 segments and 10 beads present, the
// beads are 10 to 13 and the count becomes 14.
bool embed_worm(Worm& w) {
    const int n = int(w.segments.size());
    // room first, so nothing is written past the bead arrays
    if (!check_new_beads_comps_okay(n + 1, 1, 0)) {
        complain("!Failed to embed worm #%d", w.number);
        return false;
    }
    const int first = number_of_beads;
    int b = first;
    copy_vector(location[b], w.start);
    double F[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (WormSegment& s : w.segments) {
        double M[3][3];
        worm_update_matrix(M, s.theta, s.phi, s.tau);
        // The rows of F are u, v and w. Multiplying the turn from the left makes its angles
        // relative to the frame of the segment before.
        mat_mul(F, M, F);
        copy_vector(s.u, F[0]);
        copy_vector(s.v, F[1]);
        copy_vector(s.w, F[2]);
        if (!is_orthonormal_triad(s.u, s.v, s.w)) {
            output_triad(s.u, s.v, s.w);
            return false;
        }
        copy_vector(s.position, location[b]);
        s.id = b;
        // The step uses the frame after the turn, so a segment's angles already bend its own edge,
        // the first one included.
        for (int k = 0; k < 3; k++) location[b + 1][k] = location[b][k] + s.length * s.w[k];
        b++;
    }
    FilamentC& l = links[number_of_components];
    l = FilamentC{};
    l.first = first;
    l.last = first + n;
    l.closed = 0;
    number_of_beads = first + n + 1;
    number_of_components++;
    for (int i = first; i <= first + n; i++) mass[i] = 1.0;
    fix_next_prev_numbering();
    return true;
}

double draw_gauss(const WormDistribution& d) { return r_gaussian(d.mean, d.sd); }
}  // namespace

bool has_worms = false;
WormDistribution worm_number{20, 0}, worm_edge{1.0, 0}, worm_theta{30, 0}, worm_phi{30, 0}, worm_tau{30, 0};

int worm_count() { return int(worms.size()); }
int worm_segments(int i) {
    // The index counts down as the list is walked; a negative or too large one falls through to 0.
    for (const Worm& w : worms)
        if (i-- == 0) return int(w.segments.size());
    return 0;
}

// The rows are the new u, v and w in the old frame, and zero angles give the identity. With theta
// 30 degrees and the others 0, w becomes (0, -0.5, 0.866). worm_use_current recovers the angles
// from these entries, so the two have to change together.
void worm_update_matrix(double m[3][3], double theta, double phi, double tau) {
    const double ct = cos(theta), st = sin(theta), cp = cos(phi), sp = sin(phi), cu = cos(tau), su = sin(tau);
    m[0][0] = cp * cu;
    m[0][1] = st * sp * cu + ct * su;
    m[0][2] = st * su - ct * sp * cu;
    m[1][0] = -cp * su;
    m[1][1] = ct * cu - st * sp * su;
    m[1][2] = ct * sp * su + st * cu;
    m[2][0] = sp;
    m[2][1] = -st * cp;
    m[2][2] = ct * cp;
}

int create_worm(const double start[3], bool embed, int nseg) {
    if (nseg <= 0) nseg = int(lround(draw_gauss(worm_number)));
    // A drawn count can round to zero or below; this lifts it to one segment before the resize.
    if (nseg < 2) nseg = 1;
    if (nseg > max_number_beads) {
        complain("!too many worm segments (%d)", nseg);
        return -1;
    }
    worms.emplace_back();
    Worm& w = worms.back();
    copy_vector(w.start, start);
    w.segments.resize(size_t(nseg));
    for (WormSegment& s : w.segments) {
        s.length = draw_gauss(worm_edge);
        s.theta = draw_gauss(worm_theta) * deg;
        s.phi = draw_gauss(worm_phi) * deg;
        s.tau = draw_gauss(worm_tau) * deg;
    }
    link_segments(w);
    has_worms = true;
    if (embed) {
        embed_worms();
        refreshWindow(0);
    }
    return int(worms.size()) - 1;
}

void embed_worms() {
    number_of_beads = number_of_components = 0;
    for (Worm& w : worms) embed_worm(w);
    fix_next_prev_numbering();
    par_dirty = 1;
}

void squish_worms(int, int) {
    worms.clear();
    has_worms = false;
}

void worm_for_each_segment(void (*f)(const WormSegment&)) {
    for (const Worm& w : worms)
        for (const WormSegment& s : w.segments) f(s);
}

// The end bead of a worm starts no segment: a first worm of 3 segments has ids 0 to 2, and 3 finds
// nothing.
WormSegment* worm_find_segment(int id) {
    for (Worm& w : worms)
        for (WormSegment& s : w.segments)
            if (s.id == id) return &s;
    return nullptr;
}

void worm_use_current() {
    if (number_of_components <= 0) {
        complain("!No current knot or link.");
        return;
    }
    worms.clear();
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        // A closed component has an edge back to its first bead: beads 0 to 4 give 5 edges when
        // closed and 4 when open.
        const int edges = l.last - l.first + (l.closed ? 1 : 0);
        if (edges <= 0) {
            complain("!Inappropriate number of edges in component.");
            continue;
        }
        worms.emplace_back();
        Worm& w = worms.back();
        copy_vector(w.start, location[l.first]);
        w.segments.resize(size_t(edges));
        // the frame of every edge, then the exact turn from each frame to the next: R = F F_prev^T
        double prev[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int e = 0; e < edges; e++) {
            WormSegment& s = w.segments[size_t(e)];
            const int a = l.first + e, b = e + 1 <= l.last - l.first ? a + 1 : l.first;
            double d[3];
            sub_vector(d, location[b], location[a]);
            s.length = magnitude(d);
            if (s.length > 0) normalize_vector(s.w, d);
            else copy_vector(s.w, prev[2]);  // a zero edge keeps the direction it had
            make_orthonormal_triad(s.u, s.v, s.w);
            double F[3][3], R[3][3];
            copy_vector(F[0], s.u);
            copy_vector(F[1], s.v);
            copy_vector(F[2], s.w);
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++) R[i][j] = dot(F[i], prev[j]);
            // Rounding can push the entry slightly past 1, where asin would give NaN, so it is
            // clamped first.
            s.phi = asin(std::fmax(-1.0, std::fmin(1.0, R[2][0])));
            s.theta = atan2(-R[2][1], R[2][2]);
            s.tau = atan2(-R[1][0], R[0][0]);
            for (int i = 0; i < 3; i++) copy_vector(prev[i], F[i]);
        }
        link_segments(w);
    }
    has_worms = !worms.empty();
    // Embedding overwrites the bead arrays the loop above reads, so it waits until the last
    // component is converted.
    embed_worms();
    refreshWindow(0);
}

void worm_set_angles(const char* word, int id1, int id2, double a, double b, double c, int nvalues) {
    (void)word;
    WormSegment* s = worm_find_segment(id1);
    if (!s) {
        complain("!No worm segment with ID `%d'.", id1);
        return;
    }
    if (nvalues == 1) {
        print_formatted("worm segment #%d: theta = %f, phi = %f, tau = %f\n", id1, s->theta / deg, s->phi / deg,
                        s->tau / deg);
        return;
    }
    // A range follows next and so ends with the worm of id1, even when id2 lies in a later worm.
    for (; s && (s->id <= id2 || nvalues == 4); s = s->next) {
        s->theta = a * deg;
        s->phi = b * deg;
        s->tau = c * deg;
        if (nvalues == 4) break;
    }
    embed_worms();
    refreshWindow(0);
}

int handle_WORM_section(FILE* f) {
    int32_t L;
    if (!read_section_length(f, "WORM", &L)) return 0;
    // The length is 16 for each segment plus 4, as save_WORM_section writes it: 52 means 3
    // segments, and 20 is the least, with one.
    if (L < 20 || (L - 4) % 16 != 0) {
        complain("!bad %s section", "WORM");
        return 0;
    }
    int32_t version = 0;
    if (!read_int(&version, f)) return 0;
    if (version != 0) {
        complain("!Illegal version code found.");
        return 0;
    }
    const int n = (L - 4) / 16;
    Worm w;
    double start[3];
    float p[3];
    for (int k = 0; k < 3; k++)
        if (!read_float(&p[k], f)) return 0;
    for (int k = 0; k < 3; k++) start[k] = p[k];
    w.segments.resize(size_t(n));
    for (WormSegment& s : w.segments) {
        if (!read_real_as_float(&s.length, f) || !read_real_as_float(&s.theta, f) ||
            !read_real_as_float(&s.phi, f) || !read_real_as_float(&s.tau, f))
            return 0;
    }
    copy_vector(w.start, start);
    // The worm joins the list only after the last read succeeds, so a short file leaves the list
    // as it was.
    worms.push_back(std::move(w));
    link_segments(worms.back());
    has_worms = true;
    return 1;
}

void save_WORM_section(FILE* f) {
    for (const Worm& w : worms) {
        fwrite("WORM", 1, 4, f);
        const int32_t L = int32_t(16 * w.segments.size() + 4), version = 0;
        write_int(&L, f);
        write_int(&version, f);
        write_vector_as_fvector(w.start, f);
        for (const WormSegment& s : w.segments) {
            write_real_as_float(&s.length, f);
            write_real_as_float(&s.theta, f);
            write_real_as_float(&s.phi, f);
            write_real_as_float(&s.tau, f);
        }
    }
}

