// moves.h — the BFACF moves of one edge (+2, 0, -2), their variants that also keep the bond lattice of
// the knot's xy-projection, the energy rejection test, the six move methods that make one Monte Carlo
// step, and the counts of available moves. A move that refuses changes nothing (but the border-hit
// count and the knot's position after a recentring).
#pragma once

#include "foundation/run_flags.h"
#include "lattice/clk_model.h"

// A long run of moves stops at the interrupt: it asks stop_requested() before its first move and once in
// so many after, so that asking costs the moves nothing (a running time budget reads the clock).
constexpr int moves_between_stop_looks = 4096;
// true when the run should stop before its move number i (from 0)
inline bool move_run_stopped(long long i) { return (i & (moves_between_stop_looks - 1)) == 0 && stop_requested(); }

// --- elementary moves ---
bool perform_plus2_move(CubicLatticeKnot* clk, _comp* comp, _edge* e, const int step[3], int dir);
bool perform_plus2_move(CubicLatticeKnot* clk, _comp* comp, _edge* e);
bool perform_plus2_move_alt(CubicLatticeKnot* clk, _comp* comp, _edge* e);
bool perform_0_move(CubicLatticeKnot* clk, _comp* comp, _edge* e);
bool perform_minus2_move(CubicLatticeKnot* clk, _comp* comp, _edge* e);

bool x_perform_plus2_move(CubicLatticeKnot* clk, _comp* comp, _edge* e, const int step[3], int dir);
bool x_perform_plus2_move(CubicLatticeKnot* clk, _comp* comp, _edge* e);
bool x_perform_plus2_move_alt(CubicLatticeKnot* clk, _comp* comp, _edge* e);
bool x_perform_0_move(CubicLatticeKnot* clk, _comp* comp, _edge* e);
bool x_perform_minus2_move(CubicLatticeKnot* clk, _comp* comp, _edge* e);

// --- the bond lattice ---
void init_plattice(CubicLatticeKnot* clk);
void set_plattice(CubicLatticeKnot* clk, _edge* e, unsigned char value);
bool plattice_occupied(CubicLatticeKnot* clk, const int site[3], int dir);

// false when new_energy <= old_energy; else true when a rand_uniform() draw exceeds exp(old - new)
bool reject_via_energy(double old_energy, double new_energy);

// --- move methods: one step, true when the knot changed ---
using MoveFunction = bool (*)(CubicLatticeKnot*);
extern MoveFunction pfun_perform_move;
bool perform_move(CubicLatticeKnot* clk);
bool perform_move_q(CubicLatticeKnot* clk);
bool x_perform_move(CubicLatticeKnot* clk);
bool perform_move_kjc(CubicLatticeKnot* clk);
bool perform_move_move0_only(CubicLatticeKnot* clk);
bool perform_move_pivot(CubicLatticeKnot* clk);
// pivots made so far (every tenth recentres the knot)
extern long long clk_pivot_count;

bool perform_crankshaft(CubicLatticeKnot* clk, _comp* comp, _edge* e);
// true when e1 and e2 cannot end a pivot; else false with axis set
bool bad_pivot_choice(int* axis, _edge* e1, _edge* e2);
void set_sub_path(CubicLatticeKnot* clk, _edge* from, _edge* to, unsigned char value);

// --- counting ---
bool type0_moves_possible(CubicLatticeKnot* clk);
int number_type0_moves(CubicLatticeKnot* clk);
bool type_minus2_moves_possible(CubicLatticeKnot* clk);
int number_type_minus2_moves(CubicLatticeKnot* clk);
int count_plus2_moves(CubicLatticeKnot* clk, _edge* e);
void bfacf_number_moves(CubicLatticeKnot* clk, int* minus2, int* zero, int* plus2);
