// occupancy.cpp — the occupancy lattice operations.
#include "lattice/occupancy.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/vectors.h"

namespace {

// Edges store only their starts. In a ring these cover every vertex, but an open component also
// has a far end that no edge starts at, so it is worked out from the last edge and visited
// separately.
template <class F>
void for_knot_sites(CubicLatticeKnot* clk, F f) {
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) f(e->loc);
        if (c->flags & clk_open_component) {
            const int end[3] = {c->last->loc[0] + c->last->incr[0], c->last->loc[1] + c->last->incr[1],
                                c->last->loc[2] + c->last->incr[2]};
            f(end);
        }
    }
}


}  // namespace

// Expects edge starts in knot coordinates and shifts them in place, so a second call without first
// taking the offset off would shift them twice. With a size of 100 and a centre of 10 the offset
// is 40, and coordinate 10 lands on site 50. Old marks are not cleared here.
void init_lattice(CubicLatticeKnot* clk, const int centre[3]) {
    for (int k = 0; k < 3; k++) {
        clk->offset[k] = lattice_size[k] / 2 - centre[k];
        clk->limits[k] = lattice_size[k] - 2;
    }
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            for (int k = 0; k < 3; k++) e->loc[k] += clk->offset[k];
            clk->lattice[lattice_index(e->loc)] = 1;
        }
    }
}

bool recentre_knot_in_lattice(CubicLatticeKnot* clk) {
    if (!clk) return true;
    int min[3], max[3];
    clk_get_extent(min, max, clk);
    // The width is tested before anything is written, which is what leaves a refused knot
    // unchanged.
    for (int k = 0; k < 3; k++)
        if (max[k] - min[k] > clk->limits[k]) return true;
    // Clearing finds the sites through the edges' present positions, so it has to come before the
    // old offset is taken off them.
    clear_lattice(clk);
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            for (int k = 0; k < 3; k++) e->loc[k] -= clk->offset[k];
    }
    int centre[3];
    midpoint(centre, min, max);
    init_lattice(clk, centre);
    // init_lattice marks edge starts only; an open component's far end is the knot's too
    for (_comp* c = clk->first_comp; c; c = c->next)
        if (c->flags & clk_open_component) {
            const int end[3] = {c->last->loc[0] + c->last->incr[0], c->last->loc[1] + c->last->incr[1],
                                c->last->loc[2] + c->last->incr[2]};
            clk->lattice[lattice_index(end)] = 1;
        }
    return false;
}

// Writes the knot's own sites only and, unlike the box version below, leaves obstacles_written
// alone.
void set_lattice(CubicLatticeKnot* clk, unsigned char value) {
    if (!clk) return;
    for_knot_sites(clk, [&](const int at[3]) { clk->lattice[lattice_index(at)] = value; });
}
void clear_lattice(CubicLatticeKnot* clk) { set_lattice(clk, 0); }
void fill_lattice(CubicLatticeKnot* clk) { set_lattice(clk, 1); }

void set_lattice(CubicLatticeKnot* clk, unsigned char value, const int low[3], const int high[3]) {
    if (!clk) return;
    int lo[3], hi[3];
    for (int k = 0; k < 3; k++) {
        lo[k] = std::clamp(low[k] + clk->offset[k], 0, lattice_size[k] - 1);
        hi[k] = std::clamp(high[k] + clk->offset[k], 0, lattice_size[k] - 1);
        // The test uses the unclamped bounds; a box reversed on one axis writes nothing and does
        // not set obstacles_written.
        if (low[k] > high[k]) return;
    }
    clk->obstacles_written = 1;
    for (int z = lo[2]; z <= hi[2]; z++)
        for (int y = lo[1]; y <= hi[1]; y++) {
            const int s[3] = {lo[0], y, z};
            unsigned char* row = clk->lattice + lattice_index(s);
            // Sites along x are adjacent bytes, so a row is filled in one go; both ends are
            // included, hence the + 1 (3 to 7 is five bytes).
            std::fill(row, row + (hi[0] - lo[0] + 1), value);
        }
}
void fill_lattice(CubicLatticeKnot* clk, const int low[3], const int high[3]) { set_lattice(clk, 1, low, high); }
void clear_lattice(CubicLatticeKnot* clk, const int low[3], const int high[3]) { set_lattice(clk, 0, low, high); }

// Each byte other than 1 becomes 1, so sites labelled 2 end up blocking, and the knot's own marked
// sites are opened along with the obstacles.
void invert_lattice(CubicLatticeKnot* clk) {
    if (!clk) return;
    clk->obstacles_written = 1;
    unsigned char* l = clk->lattice;
    for (int64_t i = 0; i < lattice_size_total; i++) l[i] = l[i] == 1 ? 0 : 1;
}

// Grows the filled sites by one step along each axis. New sites are first written as 2, so the
// scan does not spread again from what it has just added; the last loop turns them into 1,
// together with any 2 that was there before. The outermost layer is not scanned, which keeps i + d
// inside the array.
void dilate_lattice(CubicLatticeKnot* clk) {
    if (!clk) return;
    clk->obstacles_written = 1;
    unsigned char* l = clk->lattice;
    const int64_t steps[6] = {1, -1, lattice_size_x, -lattice_size_x, lattice_size_slice, -lattice_size_slice};
    for (int z = 1; z <= lattice_size_z - 2; z++)
        for (int y = 1; y <= lattice_size_y - 2; y++)
            for (int x = 1; x <= lattice_size_x - 2; x++) {
                const int s[3] = {x, y, z};
                const int64_t i = lattice_index(s);
                if (l[i] != 1) continue;
                for (int64_t d : steps)
                    if (l[i + d] == 0) l[i + d] = 2;
            }
    for (int64_t i = 0; i < lattice_size_total; i++)
        if (l[i] == 2) l[i] = 1;
}

// An upper-case letter fills the knot's own extreme layer, a lower-case one the layer just outside
// it and records that in curbs. A wall is drawn only when its coordinate is at least limit away
// from 0, yet a known spec returns true either way. With a minimum x of -4, "-x" puts the wall at
// -5 if limit is 5 or less.
bool curb_lattice(CubicLatticeKnot* clk, const char* spec, int limit, int curbs[2][3], int* changed) {
    *changed = 0;
    if (!clk || !spec || (spec[0] != '-' && spec[0] != '+')) return false;
    const bool low_side = spec[0] == '-';
    int min[3], max[3];
    clk_get_extent(min, max, clk);
    const int* extreme = low_side ? min : max;
    int lo[3], hi[3];
    for (int k = 0; k < 3; k++) {
        // The box starts as nearly the whole lattice in knot coordinates; narrowing one axis to a
        // single value makes it a flat wall.
        lo[k] = 2 - lattice_size[k] / 2;
        hi[k] = lattice_size[k] / 2 - 2;
    }
    const char a = spec[1];
    if (a == 'X' || a == 'Y' || a == 'Z') {
        const int k = a - 'X';
        lo[k] = hi[k] = extreme[k];
        if (std::abs(extreme[k]) >= limit) fill_lattice(clk, lo, hi);
        return true;
    }
    if (a == 'x' || a == 'y' || a == 'z') {
        const int k = a - 'x';
        const int at = low_side ? extreme[k] - 1 : extreme[k] + 1;
        if (std::abs(at) < limit) return true;
        const int side = low_side ? 0 : 1;
        // The code names axis and side: 1 to 3 for x, y, z on the low side and 4 to 6 on the high
        // side, so "+y" gives 5. It stays 0 when the wall has not moved.
        if (curbs[side][k] != at) *changed = 1 + k + 3 * side;
        curbs[side][k] = at;
        lo[k] = hi[k] = at;
        fill_lattice(clk, lo, hi);
        return true;
    }
    return false;
}

// The centre is given in knot coordinates and shifted by the offset. Sites exactly at the radius
// are left out, as is the outermost layer. text only switches the message on; its content is not
// printed.
void bfacf_set_lattice_sphere(CubicLatticeKnot* clk, unsigned char value, double radius, double cx, double cy,
                              double cz, const char* text) {
    if (!clk) return;
    if (text)
        printf("%s lattice with sphere of radius %.2f centered at (%.2f, %.2f, %.2f)\n",
               value == 1 ? "filling" : "clearing", radius, cx, cy, cz);
    clk->obstacles_written = 1;
    const double c[3] = {cx + clk->offset[0], cy + clk->offset[1], cz + clk->offset[2]};
    const double r2 = radius * radius;
    for (int z = 1; z <= lattice_size_z - 2; z++)
        for (int y = 1; y <= lattice_size_y - 2; y++)
            for (int x = 1; x <= lattice_size_x - 2; x++) {
                const double dx = x - c[0], dy = y - c[1], dz = z - c[2];
                if (dx * dx + dy * dy + dz * dz < r2) {
                    const int s[3] = {x, y, z};
                    clk->lattice[lattice_index(s)] = value;
                }
            }
}

// Writes value at the site each corner of the knot would flip to, the fourth corner of the unit
// square. An edge from (5,5,5) going east and followed by a north edge turns at (6,5,5), and its
// flip site is (5,6,5).
void fill_clear_0moves(CubicLatticeKnot* clk, unsigned char value) {
    if (!clk) return;
    // a flip site may be a vertex of the knot itself (a U-turn's, or another strand's): writing there would
    // unmark the knot or relabel it, so the knot's own sites are told apart by the labels and kept
    if (!clk_allocation_alt_lattice(clk) || !clk->site_labels) return;
    clk_fill_path_alt(clk, true);
    clk->obstacles_written = 1;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        int end[3] = {0, 0, 0};
        const bool open = c->flags & clk_open_component;
        if (open)
            for (int k = 0; k < 3; k++) end[k] = c->last->loc[k] + c->last->incr[k];
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            if (!perp[e->dir][e->next->dir]) continue;
            const int* f = e->next->incr;
            const int at[3] = {e->loc[0] + f[0], e->loc[1] + f[1], e->loc[2] + f[2]};
            const int64_t index = lattice_index(at);
            // Labels mark edge starts only, so an open component's far end has to be compared
            // separately.
            if (clk->site_labels[index] != 0 || (open && lattice_index(end) == index)) continue;
            clk->lattice[index] = value;
        }
    }
    // The labels go back to 0, because a leftover one would read as an edge in the next search.
    clk_fill_path_alt(clk, false);
}

// Scans the whole lattice, so knot and obstacles count together; count_lattice_value looks at the
// knot's sites only.
long long bfacf_info_filled(CubicLatticeKnot* clk) {
    if (!clk) return 0;
    long long n = 0;
    for (int64_t i = 0; i < lattice_size_total; i++) n += clk->lattice[i] == 1;
    return n;
}

int count_lattice_value(CubicLatticeKnot* clk, unsigned char value) {
    if (!clk) return 0;
    int n = 0;
    for_knot_sites(clk, [&](const int at[3]) { n += clk->lattice[lattice_index(at)] == value; });
    return n;
}

// The start site itself is not tested, so an empty path gives true. A character outside '0' to '5'
// or a step off the lattice gives false, and the bounds are checked before the byte is read.
bool clk_check_path(const char* path, CubicLatticeKnot* clk, const int start[3], unsigned char value) {
    if (!clk) return false;
    int at[3] = {start[0], start[1], start[2]};
    for (const char* p = path; *p; p++) {
        const int d = *p - '0';
        if (d < 0 || d > 5) return false;
        for (int k = 0; k < 3; k++) at[k] += increment_NEWSUD[d][k];
        for (int k = 0; k < 3; k++)
            if (at[k] < 0 || at[k] >= lattice_size[k]) return false;
        if (clk->lattice[lattice_index(at)] != value) return false;
    }
    return true;
}

// The array is made on first use, zeroed, and then kept. True says only that clk exists; calloc
// can still return null, so callers test site_labels as well.
bool clk_allocation_alt_lattice(CubicLatticeKnot* clk) {
    if (!clk) return false;
    if (!clk->site_labels)
        clk->site_labels = static_cast<int*>(std::calloc(static_cast<size_t>(lattice_size_total), sizeof(int)));
    return true;
}

// Labels each edge's start with its pool position plus one, so that 0 can mean no edge: pool[0] is
// labelled 1. With keep false the mask is 0, and the same walk erases the labels, provided the
// knot has not moved since.
int clk_fill_path_alt(CubicLatticeKnot* clk, bool keep) {
    const int mask = keep ? 0xffffff : 0;
    if (!clk_allocation_alt_lattice(clk) || !clk->site_labels) return mask;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) clk->site_labels[lattice_index(e->loc)] = (e->locpool + 1) & mask;
    }
    return mask;
}

void bfacf_lattice_info(CubicLatticeKnot* clk) {
    if (!clk || !clk->site_labels) return;
    int64_t imin = 0, imax = 0;
    for (int64_t i = 1; i < lattice_size_total; i++) {
        if (clk->site_labels[i] < clk->site_labels[imin]) imin = i;
        if (clk->site_labels[i] > clk->site_labels[imax]) imax = i;
    }
    printf("%d, min value of %d at %lld, max value of %d at %lld\n", clk->used, clk->site_labels[imin],
           static_cast<long long>(imin), clk->site_labels[imax], static_cast<long long>(imax));
}
