// clk_model.cpp — the cubic lattice knot model.
#include "lattice/clk_model.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <tuple>

#include "foundation/files.h"
#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "lattice/bfacf.h"
#include "lattice/occupancy.h"
#include "lattice/recombination.h"
#include "model/arrays.h"
#include "model/component_hues.h"

// Builds, edits, checks and measures a knot or link of unit edges on the cubic lattice, and copies
// it to the bead arrays for display. A start file is read into components, each a ring of linked
// edges, and bfacf_init_pool_and_lattice then puts those edges into one pool and sets up the
// occupancy bytes. Ring links give the order along the knot. Pool slots give an edge's state:
// frozen edges first, then the other used ones, then free ones. Edge positions are lattice
// coordinates, and the knot's own coordinates are these minus the knot's offset. The lattice size
// must be settled before a knot is built.
int lattice_size[3] = {256, 256, 256};
// The same sizes again as single values; init_lattice_size sets all of them together, and writing
// one alone would make allocation and index arithmetic disagree.
int lattice_size_x = 256, lattice_size_y = 256, lattice_size_z = 256;
int lattice_size_slice = 65536;
int64_t lattice_size_total = 16777216;

// Call this before a knot is built: the occupancy array is allocated from lattice_size_total, and
// a knot built earlier keeps an array of the old size.
void init_lattice_size(int x, int y, int z) {
    lattice_size[0] = lattice_size_x = x;
    lattice_size[1] = lattice_size_y = y;
    lattice_size[2] = lattice_size_z = z;
    lattice_size_slice = x * y;
    // The cast comes before the multiplication so that the product is formed in 64 bits: 2048
    // cubed is 8589934592, too large for a 32-bit int.
    lattice_size_total = static_cast<int64_t>(lattice_size_slice) * z;
}

// The row order N, E, W, S, U, D is the direction code used by every table below, so a change of
// order here must be made in all of them.
const int increment_NEWSUD[6][3] = {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
const char clk_dir_name[6][6] = {"North", "East", "West", "South", "Up", "Down"};
// North 0 pairs with South 3, East 1 with West 2, Up 4 with Down 5.
const int opposite[6] = {3, 2, 1, 0, 5, 4};
// The four directions at right angles to each direction, so a random index 0 to 3 is enough to
// pick a sideways step.
const int turn[6][4] = {{2, 4, 1, 5}, {0, 4, 3, 5}, {0, 4, 3, 5}, {2, 4, 1, 5}, {0, 1, 2, 3}, {0, 1, 2, 3}};
// rotate90[a][d] is direction d after a right-handed quarter turn about axis a. About Up (row 4),
// East goes to North and North to West; directions along the axis stay as they are.
const int rotate90[6][6] = {{0, 5, 4, 3, 1, 2}, {4, 1, 2, 5, 3, 0}, {5, 1, 2, 4, 0, 3},
                            {0, 4, 5, 3, 2, 1}, {2, 0, 3, 1, 4, 5}, {1, 3, 0, 2, 4, 5}};
// reflect[a][d] is d mirrored along the axis of a: row 0 swaps North and South and leaves the
// other four alone.
const int reflect[6][6] = {{3, 1, 2, 0, 4, 5}, {0, 2, 1, 3, 4, 5}, {0, 2, 1, 3, 4, 5},
                           {3, 1, 2, 0, 4, 5}, {0, 1, 2, 3, 5, 4}, {0, 1, 2, 3, 5, 4}};

// 1 where the two directions lie on different axes, 0 where they are equal or opposite.
const unsigned char perp[6][6] = {{0, 1, 1, 0, 1, 1}, {1, 0, 0, 1, 1, 1}, {1, 0, 0, 1, 1, 1},
                                   {0, 1, 1, 0, 1, 1}, {1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 0, 0}};
const unsigned char anti[6][6] = {{0, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 0},
                                   {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 1, 0}};
// The cross product as a direction code, -1 for parallel directions. The order matters: East by
// North is Up (4), North by East is Down (5).
const int kross[6][6] = {{-1, 5, 4, -1, 1, 2}, {4, -1, -1, 5, 3, 0}, {5, -1, -1, 4, 0, 3},
                         {-1, 4, 5, -1, 2, 1}, {2, 0, 3, 1, -1, -1}, {1, 3, 0, 2, -1, -1}};

CubicLatticeKnot* clkp = nullptr;
// Defaults copied into a component when new_component makes it; later changes here do not reach
// components that already exist.
int clk_minedges = 0, clk_maxedges = 2000000000;
// A maximum of 0 stands for no upper limit, see distance_in_range.
int clk_min_arc_length_distance = 0, clk_max_arc_length_distance = 0;

bool clk_check_increment(const int s[3]) { return std::abs(s[0]) + std::abs(s[1]) + std::abs(s[2]) == 1; }

int clk_direction(const int s[3]) {
    // a unit step first, so that the key below (which would call (2, -1, 0) East) only sees unit steps
    if (!clk_check_increment(s)) return -1;
    // The second index is 1 for a positive step: (0, 0, -1) has its non-zero entry at k = 2 and is
    // not positive, so it gives clk_D.
    static const int by_axis[3][2] = {{clk_W, clk_E}, {clk_S, clk_N}, {clk_D, clk_U}};
    for (int k = 0; k < 3; k++)
        if (s[k] != 0) return by_axis[k][s[k] > 0];
    return -1;
}

// The direction of the step from b to a, not from a to b: a = (5, 5, 5) and b = (4, 5, 5) give
// East. Sites that are not neighbours give -1.
int clk_direction(const int a[3], const int b[3]) {
    const int s[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return clk_direction(s);
}

// --- construction ---

CubicLatticeKnot* new_clk() {
    // The knot starts without a pool, which makes add_edge_to_knot allocate its edges one by one
    // until bfacf_init_pool_and_lattice supplies one.
    CubicLatticeKnot* clk = new CubicLatticeKnot{};
    return clk;
}

// Also takes a half-built knot, as the file reader's failures need, and a null pointer.
void free_clk(CubicLatticeKnot* clk) {
    if (!clk) return;
    for (_comp* c = clk->first_comp; c;) {
        _comp* next = c->next;
        delete c;
        c = next;
    }
    // Edges have two owners: those made before the pool existed are freed singly, the rest go with
    // edge_block. The pool holds only pointers to both, so deleting it frees no edge.
    for (_edge* e : clk->loose_edges) delete e;
    delete[] clk->edge_block;
    delete[] clk->pool;
    // These arrays are released with free, matching the calloc that made the lattice; delete would
    // not match.
    std::free(clk->lattice);
    std::free(clk->bond_lattice);
    std::free(clk->site_labels);
    delete[] clk->q_table;
    // Clears the engine's current knot if it is this one, so that clkp does not dangle.
    if (clkp == clk) clkp = nullptr;
    delete clk;
}

_comp* new_component(CubicLatticeKnot* clk) {
    _comp* c = new _comp{};
    c->owner = clk;
    c->min_edges = clk_minedges;
    c->max_edges = clk_maxedges;
    // The index is the count before this component is added, so components are numbered from 0 in
    // order of creation.
    c->index = clk->ncomps;
    c->prev = clk->last_comp;
    if (clk->last_comp)
        clk->last_comp->next = c;
    else
        clk->first_comp = c;
    clk->last_comp = c;
    clk->ncomps++;
    return c;
}

// Appends an edge to the end of the component's ring. False has two meanings: with a full pool
// nothing was added, but with a step that is not of unit length the edge is already linked in,
// with dir -1. The occupancy lattice is not touched.
bool add_edge_to_knot(CubicLatticeKnot* clk, _comp* comp, const int from[3], const int to[3]) {
    _edge* e;
    if (clk->pool) {
        if (clk->used >= clk->pool_size) return false;
        // Used edges fill slots 0 to used - 1, so slot used is the first free one and raising used
        // claims it.
        e = clk->pool[clk->used];
    } else {
        e = new _edge{};
        clk->loose_edges.push_back(e);
    }
    // Each field is written afresh, because a pool edge may still carry values from before it was
    // deleted.
    for (int k = 0; k < 3; k++) {
        e->loc[k] = from[k];
        e->incr[k] = to[k] - from[k];
    }
    e->dir = clk_direction(e->incr);
    e->comp = comp;
    e->pinned = 0;
    if (comp->last) {
        // The ring is kept closed after each append: the new edge goes between the old last edge
        // and the first.
        e->prev = comp->last;
        e->next = comp->first;
        comp->last->next = e;
        comp->first->prev = e;
    } else {
        comp->first = e;
        // A lone edge is its own neighbour, so the append above works from the second edge on
        // without a special case.
        e->prev = e->next = e;
    }
    comp->last = e;
    comp->n++;
    clk->used++;
    return clk_check_increment(e->incr);
}

// Keeps the rule that pool[i]->locpool is i, on which deletion, freezing and clk_validate depend.
// Equal slots are harmless.
void swapEdgesPool(CubicLatticeKnot* clk, int i, int j) {
    _edge* a = clk->pool[i];
    clk->pool[i] = clk->pool[j];
    clk->pool[j] = a;
    clk->pool[i]->locpool = i;
    clk->pool[j]->locpool = j;
}

// Unlinks e and gives it back to the pool. The count frozen is not adjusted, so a frozen edge must
// be thawed first, and the occupancy lattice is left to the caller.
void delete_Edge(CubicLatticeKnot* clk, _comp* comp, _edge* e) {
    if (comp->first == e) comp->first = e->next;
    if (comp->last == e) comp->last = e->prev;
    e->prev->next = e->next;
    e->next->prev = e->prev;
    clk->used--;
    // used has already dropped, so it now names the last used slot. With 10 edges and e in slot 4,
    // slots 4 and 9 change places: slots 0 to 8 stay in use and e is the next edge handed out.
    swapEdgesPool(clk, e->locpool, clk->used);
    comp->n--;
}

namespace {

inline void copy3(int out[3], const int in[3]) {
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

bool refuse(const char* text) {
    fputs(text, stderr);
    return false;
}

}  // namespace

CubicLatticeKnot* bfacf_input_start_configuration(FILE* fp) {
    return bfacf_input_start_configuration(fp, false, 108000);
}
CubicLatticeKnot* bfacf_input_start_configuration(FILE* fp, bool keep_origin) {
    return bfacf_input_start_configuration(fp, keep_origin, 108000);
}

// Reads one site per line as three integers; a line that does not parse so ends the component. The
// caller owns the knot returned and frees it with free_clk. Each refusal frees what was built and
// gives null; the stream is left open.
CubicLatticeKnot* bfacf_input_start_configuration(FILE* fp, bool keep_origin, int poolsize) {
    if (!fp) return nullptr;
    CubicLatticeKnot* clk = new_clk();
    _comp* comp = nullptr;
    int first[3] = {0, 0, 0}, last[3] = {0, 0, 0}, min[3] = {0, 0, 0}, max[3] = {0, 0, 0};
    int points_in_comp = 0, points = 0, line_number = 0;
    bool ended_in_separator = false;
    std::set<std::tuple<int, int, int>> sites;
    char line[102];
    auto fail = [&]() -> CubicLatticeKnot* {
        free_clk(clk);
        return nullptr;
    };
    auto close_component = [&]() -> bool {
        if (points_in_comp < 3) {
            fprintf(stderr, " *** component of fewer than three points ends on line #%d\n", line_number);
            return false;
        }
        // The result is ignored on purpose. If the last site is not next to the first, the closing
        // edge is no unit step, and bfacf_init_pool_and_lattice later takes this as the sign of an
        // open component.
        add_edge_to_knot(clk, comp, last, first);
        // Makes the next site start a new component; repeated separator lines then find nothing to
        // close.
        comp = nullptr;
        return true;
    };
    while (fgets(line, sizeof line, fp)) {
        const size_t len = strlen(line);
        // a longer line is read on in pieces; only its first piece counts
        if (len > 0 && line[len - 1] != '\n' && !feof(fp)) {
            for (int c; (c = getc(fp)) != EOF && c != '\n';) {
            }
        }
        line_number++;
        int p[3];
        if (sscanf(line, "%d%d%d", &p[0], &p[1], &p[2]) == 3) {
            ended_in_separator = false;
            // The set covers all components, so the link can neither cross itself nor touch
            // another component's site. The first site must not be repeated at the end of a
            // component, since the closing edge is added without it.
            if (!sites.insert({p[0], p[1], p[2]}).second) {
                fprintf(stderr, "site (%d, %d, %d) visited twice on line #%d\n", p[0], p[1], p[2], line_number);
                return fail();
            }
            if (!comp) {
                comp = new_component(clk);
                // The first site adds no edge. Every later one adds the edge leading to it, and
                // closing adds one more, so a component of n sites has n edges, one starting at
                // each site.
                copy3(first, p);
                points_in_comp = 0;
                if (points == 0) {
                    // The box is seeded from the first site; starting from zeros would stretch it
                    // to the origin for a knot far away.
                    copy3(min, p);
                    copy3(max, p);
                }
            } else if (!add_edge_to_knot(clk, comp, last, p)) {
                fprintf(stderr, "bad increment of (%d, %d, %d) seen on line #%d\n", p[0] - last[0], p[1] - last[1],
                        p[2] - last[2], line_number);
                return fail();
            }
            for (int k = 0; k < 3; k++) {
                min[k] = std::min(min[k], p[k]);
                max[k] = std::max(max[k], p[k]);
            }
            copy3(last, p);
            points_in_comp++;
            points++;
        } else {
            ended_in_separator = true;
            if (comp && !close_component()) return fail();
        }
    }
    if (points == 0) {
        refuse("start file holds no point\n");
        return fail();
    }
    if (ended_in_separator) {
        refuse("start file ends in a separator line\n");
        return fail();
    }
    if (comp && !close_component()) return fail();
    // With a size of 256 the extent may be at most 253, that is 254 sites, which leaves two layers
    // free along each axis.
    for (int k = 0; k < 3; k++)
        if (max[k] - min[k] > lattice_size[k] - 3) {
            refuse(" *** Knot has excessive extent in one or more dimensions\n");
            return fail();
        }
    // Asks for 8 percent more slots than edges plus 108 more, as room for growth: 1000 edges need
    // 1188 slots. The default pool of 108000 therefore takes at most 99900 edges.
    if (poolsize < 1 || poolsize < clk->used * 108 / 100 + 108) {
        refuse("poolsize too small\n");
        return fail();
    }
    if (!bfacf_init_pool_and_lattice(clk, keep_origin, poolsize, min, max)) return fail();
    return clk;
}

// Turns a knot of loose edges into one the engine can run: pool, occupancy and open ends, in this
// order. On false the knot is only partly set up, and the caller must free it.
bool bfacf_init_pool_and_lattice(CubicLatticeKnot* clk, bool keep_origin, int poolsize, const int min[3],
                                 const int max[3]) {
    clk->auto_recentre = 1;
    clk->pool_size = poolsize;
    if (clk->used > poolsize) {
        fprintf(stderr, "yikes! %d %d\n", clk->used, poolsize);
        exit(11);
    }
    clk->pool = new _edge*[poolsize];
    int slot = 0, index = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        c->index = index++;
        _edge* e = c->first;
        // The existing edges take the first slots in ring order, so slots 0 to used - 1 are
        // exactly the edges in use.
        for (int i = 0; i < c->n; i++, e = e->next) clk->pool[slot++] = e;
    }
    const int free_edges = poolsize - slot;
    // At least one element is allocated, so the array exists even when the existing edges fill the
    // pool.
    clk->edge_block = new _edge[free_edges > 0 ? free_edges : 1]{};
    for (int i = 0; slot < poolsize; i++) clk->pool[slot++] = &clk->edge_block[i];
    // ID and locpool start equal, but swaps change only locpool, so ID stays a lasting name for
    // the edge.
    for (int i = 0; i < poolsize; i++) clk->pool[i]->locpool = clk->pool[i]->ID = i;
    // One byte per site, zero meaning empty: 16777216 bytes at the default size.
    clk->lattice = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(lattice_size_total), 1));
    if (!clk->lattice) {
        complain("!couldn't get enough memory!");
        return false;
    }
    int centre[3] = {0, 0, 0};
    if (!keep_origin) midpoint(centre, min, max);
    init_lattice(clk, centre);
    for (_comp* c = clk->first_comp; c; c = c->next) {
        // The last edge is still the closing edge, which starts at the last site read, so this gap
        // is the distance between the two ends.
        const int gap[3] = {c->first->loc[0] - c->last->loc[0], c->first->loc[1] - c->last->loc[1],
                            c->first->loc[2] - c->last->loc[2]};
        if (clk_check_increment(gap)) continue;
        _edge* closing = c->last;
        // The false closing edge is dropped only after init_lattice has run. Its start is the far
        // end of the open component, which starts no other edge but must count as occupied, as
        // clk_check_lattice expects.
        delete_Edge(clk, c, closing);
        c->flags |= clk_open_component;
        // Both end edges are frozen and pinned, marking the loose ends as fixed.
        freezeEdge(clk, c->first);
        freezeEdge(clk, c->last);
        c->first->pinned = c->last->pinned = 1;
    }
    return true;
}

// --- freezing ---

void freezeEdge(CubicLatticeKnot* clk, _edge* e) {
    // Frozen edges occupy slots 0 to frozen - 1, so an edge already there is left alone and a
    // second call does no harm. Otherwise it trades places with the first unfrozen edge: with
    // frozen at 2, an edge in slot 7 goes to slot 2 and frozen becomes 3.
    if (e->locpool < clk->frozen) return;
    swapEdgesPool(clk, e->locpool, clk->frozen);
    clk->frozen++;
}
void freezeEdge(_edge* e) { freezeEdge(e->comp->owner, e); }

// Takes the knot's own coordinates and, through clk_get_edge, changes the caller's array. Unlike
// the other forms it also sets pinned, which thawEdge does not clear. False when no edge starts at
// the site.
bool freezeEdge(CubicLatticeKnot* clk, int location[3]) {
    _edge* e = clk_get_edge(clk, location);
    if (!e) return false;
    freezeEdge(clk, e);
    e->pinned = 1;
    return true;
}

void thawEdge(CubicLatticeKnot* clk, _edge* e) {
    if (e->locpool >= clk->frozen) return;
    // The edge trades places with the last frozen one, so the frozen slots stay without a gap when
    // the count drops.
    swapEdgesPool(clk, e->locpool, clk->frozen - 1);
    clk->frozen--;
}
void thawEdge(_edge* e) { thawEdge(e->comp->owner, e); }

// False means there is no knot or no component with this index; a component already in the wanted
// state still gives true.
bool freeze_component(CubicLatticeKnot* clk, int index, bool freeze) {
    if (!clk) return false;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        if (c->index != index) continue;
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) freeze ? freezeEdge(clk, e) : thawEdge(clk, e);
        return true;
    }
    return false;
}

void clk_set_edge_limit(int min, int max) {
    clk_minedges = min;
    clk_maxedges = max;
}

// A negative index sets the limits of every component. Only existing components change;
// clk_set_edge_limit serves those made later.
void clk_set_nedge_limit(CubicLatticeKnot* clk, int min, int max, int index) {
    if (!clk) return;
    for (_comp* c = clk->first_comp; c; c = c->next)
        if (index < 0 || c->index == index) {
            c->min_edges = min;
            c->max_edges = max;
        }
}

// --- checks ---

int clk_validate(CubicLatticeKnot* clk) {
    // Returns 0 for a sound knot, else the first failure found: 1 pool slot, 2 and 3 ring links, 4
    // ring length, 5 owner, 6 edge total, 7 fewer than four edges, 8 unoccupied site, 9 edges that
    // do not meet, 10 direction not matching the step.
    for (int i = 0; i < clk->used; i++)
        if (clk->pool[i]->locpool != i) return 1;
    if (!clk->first_comp) return clk->used != 0 ? 6 : 0;
    int total = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        if (c->n < 4) return 7;
        _edge* e = c->first;
        // A running position that adds up the steps, so each edge must end where the next one
        // starts.
        int at[3] = {e->loc[0], e->loc[1], e->loc[2]};
        for (int i = 0; i < c->n; i++, e = e->next) {
            if (e->next->prev != e) return 2;
            if (e->prev->next != e) return 3;
            if (e->comp != c) return 5;
            if (clk->lattice[lattice_index(e->loc)] != 1) return 8;
            for (int k = 0; k < 3; k++) at[k] += e->incr[k];
            // an open component's last edge ends at its far end, not at the first edge's start
            const bool far_end = (c->flags & clk_open_component) && e == c->last;
            if (far_end) {
                for (int k = 0; k < 3; k++)
                    if (at[k] != e->loc[k] + e->incr[k]) return 9;
            } else if (at[0] != e->next->loc[0] || at[1] != e->next->loc[1] || at[2] != e->next->loc[2]) {
                return 9;
            }
            if (e->dir != clk_direction(e->incr)) return 10;
        }
        // After n steps the walk must be back at the first edge; otherwise the ring and the stored
        // count disagree.
        if (e != c->first) return 4;
        total += c->n;
    }
    return total != clk->used ? 6 : 0;
}

// For places where a broken knot must not go on: any failure code ends the program with status
// 102.
void clk_validate(CubicLatticeKnot* clk, const char* where) {
    const int code = clk_validate(clk);
    if (code == 0) return;
    fprintf(stderr, "fails at %s with code %d\n", where, code);
    exit(102);
}

namespace {

// the far end of an open component: a knot site that starts no edge
bool far_end(const _comp* c, int at[3]) {
    if (!(c->flags & clk_open_component)) return false;
    for (int k = 0; k < 3; k++) at[k] = c->last->loc[k] + c->last->incr[k];
    return true;
}

}  // namespace

// Unlike clk_validate it looks at the whole lattice, so it also finds occupied sites that belong
// to no edge.
bool clk_check_lattice(CubicLatticeKnot* clk) {
    if (!clk) return false;
    bool ok = true;
    int occupied = 0, empty = 0;
    // the knot's sites are set aside as 0 while the rest of the lattice is looked at, then put back
    std::vector<int64_t> knot_sites;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        printf("checking lattice ... ");
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            const int64_t at = lattice_index(e->loc);
            if (clk->lattice[at] == 1) {
                occupied++;
            } else {
                printf("\n\nlattice location %d %d %d for edge with ID %d is not OCCUPIED!\n", e->loc[0], e->loc[1],
                       e->loc[2], e->ID);
                empty++;
                ok = false;
            }
            // Clearing each site as it is met also exposes a site used by two edges: the second
            // visit finds it empty.
            clk->lattice[at] = 0;
            knot_sites.push_back(at);
        }
        int end[3];
        if (far_end(c, end)) {
            const int64_t at = lattice_index(end);
            if (clk->lattice[at] != 1) ok = false;
            clk->lattice[at] = 0;
            knot_sites.push_back(at);
        }
    }
    printf("\n\nfound %d OCCUPIED, %d EMPTY\n\n", occupied, empty);
    // Once obstacles have been written, other sites may rightly be occupied, so this scan is left
    // out.
    if (!clk->obstacles_written) {
        printf("\n\nchecking entire lattice to see if it's EMPTY\n");
        for (int64_t i = 0; i < lattice_size_total; i++)
            if (clk->lattice[i] != 0) {
                // Undoes an index that runs along x first, then y, then z: 131844 at the default
                // size gives x 4, y 3, z 2.
                const int x = static_cast<int>(i % lattice_size_x);
                const int y = static_cast<int>(i / lattice_size_x % lattice_size_y);
                const int z = static_cast<int>(i / lattice_size_slice);
                printf("\n\nlattice location %d %d %d is not EMPTY as it should be!\n\n", x, y, z);
                ok = false;
                break;
            }
    }
    for (int64_t at : knot_sites) clk->lattice[at] = 1;
    if (ok) printf("lattice checks out!\n");
    return ok;
}

// Ends the program at the first fault, with a different exit status for most kinds; it checks
// steps, directions and links but not the pool.
void clk_check_increments(CubicLatticeKnot* clk) {
    if (!clk) return;
    if (clk->used < 4) {
        fprintf(stderr, "\n\n*** clk_check_increments(): Ridiculous number of edges (%d) in knot!\n\n", clk->used);
        exit(102);
    }
    for (_comp* c = clk->first_comp; c; c = c->next) {
        const bool open = c->flags & clk_open_component;
        _edge* e = c->first;
        int at[3] = {e->loc[0], e->loc[1], e->loc[2]};
        for (int i = 0; i < c->n; i++, e = e->next) {
            // The last edge of an open component ends at the far end, not at the first edge, so
            // the joining tests below would fail for it.
            if (open && e == c->last) break;
            if (!clk_check_increment(e->incr)) {
                fprintf(stderr, "\n\n clk_check_increments(): bad increment of (%d, %d, %d) seen!\n\n", e->incr[0],
                        e->incr[1], e->incr[2]);
                exit(343);
            }
            if (clk_direction(e->incr) != e->dir) {
                fprintf(stderr, "\n\n clk_check_increments(): increment of (%d, %d, %d) is not direction %s!!\n\n",
                        e->incr[0], e->incr[1], e->incr[2], e->dir >= 0 && e->dir < 6 ? clk_dir_name[e->dir] : "?");
                exit(93454);
            }
            for (int k = 0; k < 3; k++) at[k] += e->incr[k];
            if (at[0] != e->next->loc[0] || at[1] != e->next->loc[1] || at[2] != e->next->loc[2]) {
                fprintf(stderr, "\n\n *** clk_check_increments(): Bad increment!  Panicking!\n\n");
                exit(103);
            }
            if (e->next->prev != e) {
                fprintf(stderr, "\n\n *** clk_check_increments(): Edges not connected properly!  Panicking!\n\n");
                exit(110);
            }
        }
        if (!open && (at[0] != c->first->loc[0] || at[1] != c->first->loc[1] || at[2] != c->first->loc[2])) {
            fprintf(stderr,
                    "\n\n *** clk_check_increments(): Component fails to close properly! (%d, %d, %d) != (%d, %d, %d) "
                    "Panicking!\n\n",
                    c->first->loc[0] - clk->offset[0], c->first->loc[1] - clk->offset[1],
                    c->first->loc[2] - clk->offset[2], at[0] - clk->offset[0], at[1] - clk->offset[1],
                    at[2] - clk->offset[2]);
            clk_check_lattice(clk);
            exit(109);
        }
    }
}

// Recomputes step and direction from the two start sites, for use after e or the edge after it has
// moved. Not for the last edge of an open component, whose next edge does not start where it ends.
void clk_fix_incr(_edge* e) {
    for (int k = 0; k < 3; k++) e->incr[k] = e->next->loc[k] - e->loc[k];
    if (!clk_check_increment(e->incr)) {
        fprintf(stderr, "invalid increment detected\n");
        exit(102);
    }
    e->dir = clk_direction(e->incr);
}

// --- queries ---

_edge* clk_get_edge(CubicLatticeKnot* clk, int location[3]) {
    if (!clk) return nullptr;
    // The caller's array is turned into lattice coordinates in place; passing the same array again
    // would add the offset twice.
    for (int k = 0; k < 3; k++) location[k] += clk->offset[k];
    for (_comp* c = clk->first_comp; c; c = c->next) {
        // Compares edge starts only, so the far end of an open component is not found.
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            if (e->loc[0] == location[0] && e->loc[1] == location[1] && e->loc[2] == location[2]) return e;
    }
    return nullptr;
}

// Steps from e1 both ways at once, so the first meeting is the shorter way round: in a ring of 10,
// an edge seven ahead is met backwards at 3. Edges of different components give 1000000000.
int clk_arc_length_distance(_edge* e1, _edge* e2) {
    if (e1->comp != e2->comp) return 1000000000;
    _edge* a = e1;
    _edge* b = e1;
    for (int d = 0; d <= e1->comp->n; d++) {
        if (a == e2 || b == e2) return d;
        a = a->next;
        b = b->prev;
    }
    return 1000000000;
}

// -1 means no edge starts at l1, -2 none at l2. Both arrays are changed to lattice coordinates by
// the lookups.
int clk_arc_length_distance(CubicLatticeKnot* clk, int l1[3], int l2[3]) {
    _edge* e1 = clk_get_edge(clk, l1);
    if (!e1) return -1;
    _edge* e2 = clk_get_edge(clk, l2);
    if (!e2) return -2;
    return clk_arc_length_distance(e1, e2);
}

bool distance_in_range(_edge* e1, _edge* e2) {
    const int d = clk_arc_length_distance(e1, e2);
    const int max = clk_max_arc_length_distance == 0 ? 1000000000 : clk_max_arc_length_distance;
    return d >= clk_min_arc_length_distance && d <= max;
}

// Counts by walking the ring rather than trusting the stored n; edge must not be null and the ring
// must be intact.
int clk_count_edges(_edge* edge) {
    int n = 0;
    _edge* e = edge;
    do {
        n++;
        e = e->next;
    } while (e != edge);
    return n;
}

void clk_get_extent(int min[3], int max[3], CubicLatticeKnot* clk) {
    bool any = false;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            for (int k = 0; k < 3; k++) {
                const int v = e->loc[k] - clk->offset[k];
                if (!any || v < min[k]) min[k] = v;
                if (!any || v > max[k]) max[k] = v;
                // Set only after the third axis, so that the first edge seeds the minimum and
                // maximum of all three.
                if (k == 2) any = true;
            }
    }
    if (!any)
        for (int k = 0; k < 3; k++) min[k] = max[k] = 0;
}

// Gives lengths in steps, not numbers of sites: a unit square in the xy plane gives 1, 1, 0.
void clk_bounding_box(int* dx, int* dy, int* dz, CubicLatticeKnot* clk) {
    int min[3], max[3];
    clk_get_extent(min, max, clk);
    *dx = max[0] - min[0];
    *dy = max[1] - min[1];
    *dz = max[2] - min[2];
}

// Sorts each edge into exactly one class by its two neighbours: East, East, East is straight;
// East, North, West a U-turn; East, North, East a double corner; East, East, North a corner. All
// four edges of a unit square are U-turns.
void clk_get_statistics(CubicLatticeKnot* clk, int* straight, int* u_turns, int* corners, int* double_corners) {
    *straight = *u_turns = *corners = *double_corners = 0;
    if (!clk) return;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            const int dp = e->prev->dir, d = e->dir, dn = e->next->dir;
            // The U-turn test must come before the double corner test, because a U-turn also bends
            // at both ends and would be counted there.
            if (dp == d && d == dn)
                ++*straight;
            else if (perp[d][dn] && anti[dp][dn])
                ++*u_turns;
            else if (dp != d && d != dn)
                ++*double_corners;
            else
                ++*corners;
        }
    }
}

bool clkp_always_turns(CubicLatticeKnot* clk) {
    if (!clk) return false;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            if (e->dir == e->next->dir) return false;
    }
    return true;
}

// Each straight run ends in one change of direction, so counting the changes counts the runs: a 2
// by 1 rectangle has six edges and four sticks.
int bfacf_number_sticks(CubicLatticeKnot* clk) {
    if (!clk) return 0;
    int sticks = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            if (e->dir != e->next->dir) sticks++;
    }
    return sticks;
}

// The buffer needs one character per edge and the closing null, and at least 8 for the word
// written when there is no knot or more than one component.
void get_NEWS(char* text, CubicLatticeKnot* clk) {
    if (!clk || clk->ncomps != 1) {
        snprintf(text, 8, "unknown");
        return;
    }
    _comp* c = clk->first_comp;
    _edge* e = c->first;
    int i = 0;
    // The six direction names have different initials, so the first letter alone identifies the
    // step.
    for (; i < c->n; i++, e = e->next) text[i] = clk_dir_name[e->dir][0];
    text[i] = '\0';
}

// Writes x, y, z one after another, so points holds three times count numbers. Components follow
// each other without a mark between them, and an open component's far end is left out.
void copy_CLKP_to_array(std::vector<int>& points, int* count, CubicLatticeKnot* clk) {
    points.clear();
    *count = 0;
    if (!clk) return;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            for (int k = 0; k < 3; k++) points.push_back(e->loc[k] - clk->offset[k]);
        *count += c->n;
    }
}

// The four letters at the end say in turn whether the next link points back, the previous link
// points forward, this edge ends where the next starts, and the previous one ends where this
// starts.
void edge_info(const char* label, _edge* e) {
    const bool a = e->next->prev == e, b = e->prev->next == e;
    bool c = true, d = true;
    for (int k = 0; k < 3; k++) {
        c = c && e->loc[k] + e->incr[k] == e->next->loc[k];
        d = d && e->prev->loc[k] + e->prev->incr[k] == e->loc[k];
    }
    printf("%s, ID %d, loc %d %d %d, dir %d %d %d : %s, prev %d, next %d, %c%c%c%c\n", label, e->ID, e->loc[0] - 128,
           e->loc[1] - 128, e->loc[2] - 128, e->incr[0], e->incr[1], e->incr[2],
           e->dir >= 0 && e->dir < 6 ? clk_dir_name[e->dir] : "?", e->prev->ID, e->next->ID, a ? 'Y' : 'N',
           b ? 'Y' : 'N', c ? 'Y' : 'N', d ? 'Y' : 'N');
}

bool clk_verbose_knot_path_info(CubicLatticeKnot* clk, const char* path) {
    if (!clk) return false;
    FILE* f = open_for_replacing(path, "w");
    if (!f) return false;
    fprintf(f, "ID, component, xstart, ystart, zstart, direction, locpool, prev, next, tclasp, parsite\n");
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            _edge* clasp = is_tight_clasp(clk, e);
            _edge* par = is_parsite(clk, e);
            // The last two columns hold the partner edge's ID, or -1 where there is none.
            fprintf(f, "%d, %d, %d, %d, %d, %s, %d, %d, %d, %d, %d\n", e->ID, c->index, e->loc[0] - clk->offset[0],
                    e->loc[1] - clk->offset[1], e->loc[2] - clk->offset[2], clk_dir_name[e->dir], e->locpool,
                    e->prev->ID, e->next->ID, clasp ? clasp->ID : -1, par ? par->ID : -1);
        }
    }
    fclose(f);
    return true;
}

// --- copy to the bead arrays ---

namespace {

// the number of beads component c becomes
int bead_count(const _comp* c) {
    // One bead per edge start, and for an open component one more for its far end, where no edge
    // starts. Otherwise only corners count, so a 2 by 1 rectangle becomes four beads.
    if (equilateral || (c->flags & clk_open_component)) return c->n + ((c->flags & clk_open_component) ? 1 : 0);
    int corners = 0;
    const _edge* e = c->first;
    for (int i = 0; i < c->n; i++, e = e->next)
        if (e->dir != e->prev->dir) corners++;
    return corners;
}

void place_bead(int b, const CubicLatticeKnot* clk, const int at[3]) {
    for (int k = 0; k < 3; k++) location[b][k] = at[k] - clk->offset[k];
    mass[b] = 1;
}

}  // namespace

// Appends one component after the beads already there. The limits are tested before anything is
// written, so a refusal changes nothing.
bool clk_copy_to_arena(CubicLatticeKnot* clk, _comp* c) {
    if (number_of_beads + c->n + 2 > max_number_beads || number_of_components + 1 > max_number_components) {
        complain("too many edges (%d) to show!", c->n);
        return false;
    }
    const bool open = c->flags & clk_open_component;
    if (!equilateral && open) {
        complain("!can't handle open-ended nonequilateral!");
        // This switches the program-wide setting, which stays on for later components and copies.
        equilateral = true;
    }
    const int start = number_of_beads;
    int b = start;
    if (equilateral) {
        const _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) place_bead(b++, clk, e->loc);
        if (open) {
            const int end[3] = {c->last->loc[0] + c->last->incr[0], c->last->loc[1] + c->last->incr[1],
                                c->last->loc[2] + c->last->incr[2]};
            place_bead(b++, clk, end);
        }
    } else {
        // the walk starts at the ring's last corner counted from the first edge
        const _edge* from = nullptr;
        const _edge* e = c->first;
        // An edge whose direction differs from the previous one starts a straight run, so starting
        // there keeps the walk from splitting a run in two.
        for (int i = 0; i < c->n; i++, e = e->next)
            if (e->dir != e->prev->dir) from = e;
        if (from) {
            const int beads = bead_count(c);
            int at[3] = {from->loc[0], from->loc[1], from->loc[2]};
            e = from;
            int walked = 0;
            // Each round places a bead at the start of a run and then walks to its end. For East,
            // East, North, West, West, South the walk starts at the South edge and places beads at
            // the starts of South, East, North and West.
            for (int i = 0; i < beads && walked < c->n; i++) {
                place_bead(b++, clk, at);
                const int d = e->dir;
                do {
                    for (int k = 0; k < 3; k++) at[k] += e->incr[k];
                    e = e->next;
                    // Counting the edges walked stops the loop after one full turn, even if the
                    // direction never changes.
                    walked++;
                } while (e->dir == d && walked < c->n);
            }
        }
    }
    number_of_beads = b;
    FilamentC& record = links[number_of_components];
    record.first = start;
    record.last = b - 1;
    record.closed = !open;
    record.name[0] = '\0';
    // The count still names the new component here, so it is raised only afterwards.
    fix_next_prev_numbering_in_component(number_of_components);
    number_of_components++;
    return true;
}

// Replaces the contents of the bead arrays with the whole knot. All refusals come before the
// counts are cleared, so the old beads survive them.
bool clk_copy_to_arena(CubicLatticeKnot* clk) {
    if (!clk) {
        complain("!nuthin' loaded in BFACF engine");
        return false;
    }
    if (bfacf_method == bfacf_method_pivot && clk->ncomps >= 2) {
        complain("!pivot method is forbidden for links!");
        return false;
    }
    // Leaves room for two spare beads per component, more than the single far-end bead each may
    // need. The size test in each per-component copy then cannot fail, which is why its result is
    // not looked at.
    if (clk->used + 2 * clk->ncomps + 2 >= max_number_beads || clk->ncomps + 2 > max_number_components) {
        complain("too many edges (%d) to show!", clk->used);
        return false;
    }
    number_of_beads = number_of_components = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) clk_copy_to_arena(clk, c);
    fix_next_prev_numbering();
    par_location_dirty = 1;
    par_dirty = 1;
    reset_stuff_for_new_knot();
    // The iteration counter shown with the beads continues from the engine's own step count.
    par_iteration = clk->steps;
    if (par_autocolour_upon_loading) autocolour_it();
    return true;
}

// True means that the command must stop, the complaint having already been made; this covers a
// link under the pivot method as well as an empty engine.
bool nuthin_loaded() {
    if (!clkp) {
        complain("!nuthin' loaded in BFACF engine");
        return true;
    }
    if (bfacf_method == bfacf_method_pivot && clkp->ncomps >= 2) {
        complain("!pivot method is forbidden for links!");
        return true;
    }
    return false;
}
