// recombination.h — moves that change the knot type: strand passage at tight clasps (two hooked
// hairpins pulled apart) and at parsites (two parallel strands two sites apart, one carried over and
// under the other), and recombination at two edges on opposite sides of one lattice square, which
// splits one component into two or joins two into one.
#pragma once

#include "lattice/clk_model.h"

// 1 looks for antiparallel pairs (direct repeats), 0 for parallel pairs (inverted repeats)
extern int clk_recombo_direct;
// 1 forbids splitting a component while the knot already has two or more
extern int clk_recombo_limit;
// the pair list of the recombination search
extern _edge* (*recombo_pairs)[2];
extern int recombo_max, recombo_pair_index;

_edge* is_tight_clasp(CubicLatticeKnot* clk, _edge* e);
bool has_tight_clasp(CubicLatticeKnot* clk);
int numb_tight_clasps(CubicLatticeKnot* clk);
int numb_tight_clasps(CubicLatticeKnot* clk, void (*f)(const int* e_start, const int* partner_start));
_edge* is_parsite(CubicLatticeKnot* clk, _edge* e);
bool has_parsite(CubicLatticeKnot* clk);
int numb_parsites(CubicLatticeKnot* clk);
int numb_parsites(CubicLatticeKnot* clk, void (*f)(_edge* e, _edge* partner));

void collapse(CubicLatticeKnot* clk, _edge* e);
bool bfacf_strand_pass(CubicLatticeKnot* clk);
bool bfacf_parsite_pass(CubicLatticeKnot* clk, _comp* comp, _edge* e);
bool bfacf_parsite_pass(CubicLatticeKnot* clk);
void join_edges(CubicLatticeKnot* clk, _edge* a, _edge* b);

int bfacf_perform_recombination(CubicLatticeKnot* clk, void (*f)(_edge*, _edge*));
void recombo_record_pair(_edge* e1, _edge* e2);
int bfacf_perform_recombination(CubicLatticeKnot* clk);
bool perform_recombination(CubicLatticeKnot* clk, _edge* e1, _edge* e2);
bool perform_recombination_inverted(CubicLatticeKnot* clk, _edge* e1, _edge* e2);
