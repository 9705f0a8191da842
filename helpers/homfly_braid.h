// homfly_braid.h — the HOMFLY polynomial of narrow diagrams: each connected piece of the diagram read as
// a closed braid, its word multiplied out in the Hecke algebra of its strands and closed by the Markov
// trace. The cost grows with the factorial of the strands and linearly with the crossings, so a closed
// braid of few strands is exact and fast at any length. Same variables and normalisation as
// homfly_poly.h: L P(L+) + L^-1 P(L-) + M P(L0) = 0, the unknot 1. The helper's choice among this road,
// the sweep (homfly_sweep.h) and the skein engine is homfly_roads.h.
#pragma once

#include <string>
#include <vector>

#include "homfly_poly.h"

// a braid word: letter +(i+1) is the positive crossing of strands i and i+1 (0-based), -(i+1) the negative
struct BraidWord {
    int strands = 1;
    std::vector<int> letters;
};

// the closure of a braid word as a diagram: crossing k is letter k, with the letter's sign; the strand
// coming from the left is over at a positive letter, the one from the right at a negative
GaussDiagram closed_braid_diagram(const BraidWord& word);

// the diagram's crossings read as a closed braid: the Seifert circles must form a chain, each crossing
// joining neighbours, and the closure of the word read off must give back the diagram's own code (or its
// picture seen from below); letter k of the word is then crossing crossing_of[k]. The diagram must be
// connected (one piece) and without circles apart.
bool as_closed_braid(const GaussDiagram& piece, BraidWord& word, std::vector<int>& crossing_of);

// the polynomial of a braid word's closure, through the Hecke algebra: exactly up to widest_braid
// strands, by evaluation (homfly_wide_braid.h) past them
HomflyPoly closed_braid_polynomial(const BraidWord& word);

// a diagram split into its connected pieces, each with its crossings numbered from 0, and its circles apart
struct DiagramPieces {
    std::vector<GaussDiagram> pieces;
    int circles = 0;
};
DiagramPieces pieces_of(const GaussDiagram& diagram);

// the product of split pieces' polynomials: P(A ⊔ B) = δ P(A) P(B), δ = -(L + L^-1) / M
HomflyPoly split_product(const HomflyPoly& a, const HomflyPoly& b);

// the widest closed braid whose Hecke algebra is multiplied out with exact coefficients: past it the
// n! terms' polynomials take gigabytes, and evaluation modulo primes takes over
constexpr int widest_braid = 7;
