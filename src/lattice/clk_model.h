// clk_model.h — the cubic lattice knot: rings of unit edges held in one pool, a byte occupancy lattice
// that makes self-avoidance a single read, the six step directions and their tables, start files,
// freezing, consistency checks, queries and the copy into the bead arrays.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "foundation/random.h"

// --- the lattice (one for the whole program) ---
extern int lattice_size[3];
extern int lattice_size_x, lattice_size_y, lattice_size_z;
extern int lattice_size_slice;
extern int64_t lattice_size_total;
void init_lattice_size(int x, int y, int z);
// the byte index of lattice site (x, y, z)
inline int64_t lattice_index(const int s[3]) {
    return s[0] + static_cast<int64_t>(s[1]) * lattice_size_x + static_cast<int64_t>(s[2]) * lattice_size_slice;
}

// --- the six directions: 0 N, 1 E, 2 W, 3 S, 4 U, 5 D ---
enum { clk_N = 0, clk_E = 1, clk_W = 2, clk_S = 3, clk_U = 4, clk_D = 5 };
extern const int increment_NEWSUD[6][3];
extern const char clk_dir_name[6][6];
extern const int opposite[6];
extern const int turn[6][4];
extern const unsigned char perp[6][6];
extern const unsigned char anti[6][6];
extern const int kross[6][6];
extern const int rotate90[6][6];
extern const int reflect[6][6];

// the code of a unit step, -1 for anything else
int clk_direction(const int step[3]);
// the code of the step a - b
int clk_direction(const int a[3], const int b[3]);
// |x| + |y| + |z| = 1
bool clk_check_increment(const int step[3]);

struct CubicLatticeKnot;
struct _comp;

struct _edge {
    _edge* prev;
    _edge* next;
    int dir;
    int incr[3];
    int loc[3];
    int locpool;
    unsigned char pinned;
    _comp* comp;
    int ID;
    int new_dir;
};

// component flag bit 0: an open chain
constexpr int clk_open_component = 1;

struct _comp {
    int index;
    int flags;
    int n;
    int min_edges;
    int max_edges;
    CubicLatticeKnot* owner;
    _edge* first;
    _edge* last;
    _comp* prev;
    _comp* next;
    double z;
    // p(-2), p(0), p(+2), 4 p(+2), p(0) + 3 p(+2), p(-2) + 3 p(+2), 2 p(0), 2 p(0) + 2 p(+2)
    double thresholds[8];
};

struct CubicLatticeKnot {
    int offset[3];
    int used;
    _edge** pool;
    int pool_size;
    int frozen;
    unsigned char auto_recentre;
    unsigned char energy_mode;
    unsigned char* lattice;
    unsigned char* bond_lattice;
    int* site_labels;
    int limits[3];
    _comp* first_comp;
    _comp* last_comp;
    int ncomps;
    int border_hits[6];
    int moves_done[3];  // accepted -2, 0, +2
    int steps;
    double (*q_table)[8];
    int q_rows;
    // set by the shaping operations when they write obstacles into the lattice after the knot was built
    unsigned char obstacles_written;
    // edges made before the pool existed, and the block of the pool's own edges (freed with the knot)
    std::vector<_edge*> loose_edges;
    _edge* edge_block;
};

// the engine's current knot; null when none
extern CubicLatticeKnot* clkp;
// limits handed to components made later
extern int clk_minedges, clk_maxedges;
// the arc-distance window of recombination pairs (a maximum of 0 means 1,000,000,000)
extern int clk_min_arc_length_distance, clk_max_arc_length_distance;

// --- the draws of the moves: rand_uniform's and rand_integer's values, inline ---
inline int clk_next_state() {
    const int hi = rand_state / park_miller_q;
    const int lo = rand_state % park_miller_q;
    const int t = park_miller_a * lo - park_miller_r * hi;
    rand_state = t > 0 ? t : t + park_miller_m;
    return rand_state;
}
inline double clk_uniform() { return clk_next_state() / 2147483647.0; }
inline int clk_rand_integer(int lo, int hi) {
    const int d = hi - lo;
    if (lo >= 0 && d > 0 && hi < (1 << 20)) {
        // floor(lo + d (s / m)) in integers: d s / m is never an integer (m is prime, 0 < d, s < m), so its
        // fraction keeps at least 1 / m from one, far beyond the rounding of the doubles for sums below
        // 2^20; both forms give the same integer, this one without dividing doubles
        return lo + static_cast<int>(static_cast<int64_t>(d) * clk_next_state() / park_miller_m);
    }
    // lo + d u lies in [lo, hi) for the non-negative ranges the moves draw from, so truncation is floor
    return static_cast<int>(lo + static_cast<double>(d) * clk_uniform());
}

// --- construction ---
CubicLatticeKnot* new_clk();
void free_clk(CubicLatticeKnot* clk);
// a new empty component appended to the list (limits from clk_minedges and clk_maxedges)
_comp* new_component(CubicLatticeKnot* clk);
CubicLatticeKnot* bfacf_input_start_configuration(FILE* fp);
CubicLatticeKnot* bfacf_input_start_configuration(FILE* fp, bool keep_origin);
CubicLatticeKnot* bfacf_input_start_configuration(FILE* fp, bool keep_origin, int poolsize);
// false (after "yikes! %d %d\n") when the pool cannot hold the edges
bool bfacf_init_pool_and_lattice(CubicLatticeKnot* clk, bool keep_origin, int poolsize, const int min[3],
                                 const int max[3]);
bool add_edge_to_knot(CubicLatticeKnot* clk, _comp* comp, const int from[3], const int to[3]);
void delete_Edge(CubicLatticeKnot* clk, _comp* comp, _edge* edge);

// --- freezing ---
void swapEdgesPool(CubicLatticeKnot* clk, int i, int j);
void freezeEdge(CubicLatticeKnot* clk, _edge* edge);
void freezeEdge(_edge* edge);
bool freezeEdge(CubicLatticeKnot* clk, int location[3]);
void thawEdge(CubicLatticeKnot* clk, _edge* edge);
void thawEdge(_edge* edge);
bool freeze_component(CubicLatticeKnot* clk, int index, bool freeze);
void clk_set_edge_limit(int min, int max);
void clk_set_nedge_limit(CubicLatticeKnot* clk, int min, int max, int index);

// --- checks ---
int clk_validate(CubicLatticeKnot* clk);
// exits 102 after "fails at %s with code %d\n" when the knot fails a check
void clk_validate(CubicLatticeKnot* clk, const char* where);
// every knot site holds 1; while no obstacle was written, nothing else does either. The lattice is left
// as it was.
bool clk_check_lattice(CubicLatticeKnot* clk);
void clk_check_increments(CubicLatticeKnot* clk);
void clk_fix_incr(_edge* edge);

// --- queries ---
_edge* clk_get_edge(CubicLatticeKnot* clk, int location[3]);
int clk_arc_length_distance(_edge* e1, _edge* e2);
int clk_arc_length_distance(CubicLatticeKnot* clk, int l1[3], int l2[3]);
bool distance_in_range(_edge* e1, _edge* e2);
int clk_count_edges(_edge* edge);
void clk_get_extent(int min[3], int max[3], CubicLatticeKnot* clk);
void clk_bounding_box(int* dx, int* dy, int* dz, CubicLatticeKnot* clk);
void clk_get_statistics(CubicLatticeKnot* clk, int* straight, int* u_turns, int* corners, int* double_corners);
bool clkp_always_turns(CubicLatticeKnot* clk);
int bfacf_number_sticks(CubicLatticeKnot* clk);
// text must hold n + 1 bytes (8 for "unknown")
void get_NEWS(char* text, CubicLatticeKnot* clk);
// the start locations in knot coordinates, component after component
void copy_CLKP_to_array(std::vector<int>& points, int* count, CubicLatticeKnot* clk);
void edge_info(const char* label, _edge* edge);
bool clk_verbose_knot_path_info(CubicLatticeKnot* clk, const char* path);

// --- copy to the bead arrays ---
// false (after the complaint) when nothing was copied
bool clk_copy_to_arena(CubicLatticeKnot* clk);
bool clk_copy_to_arena(CubicLatticeKnot* clk, _comp* comp);
bool nuthin_loaded();
