// alexander.h — the Alexander polynomial and the determinant, computed by the outside program "ND-alex"
// from the bridges file of the knot's diagram, and the knotted test built on them.
#pragma once

#include <string>

// the algebra-system executables (empty: unset), taken once from NODARIUM_MAPLE_LOCATION and
// NODARIUM_MATHEMATICA_LOCATION when still unset
extern std::string maple_executable;
extern std::string mathm_executable;
// Mathematica rather than Maple for the polynomial itself
extern bool alex_use_mathematica;
// when set, the scratch files get fixed names from it and stay
extern std::string alex_scratch_name;

// writes the bridges file of the one closed knot; 1 when written (trivial set for 2 crossings or fewer,
// the file then empty), 0 on refusal
int new_calculate_bridges(const char* file, bool& trivial);
// the computation of `alexander` without options: v non-zero gives |Δ(v)| (0 on failure), v zero the
// polynomial by the chosen algebra program (1 when it ran). A |Δ(v)| past 64 bits comes back as the
// largest, with *overflowed set (when given); the printed line is whole either way.
long long alexander_compute(int v, bool* overflowed = nullptr);
// the whole `alexander` command: w1..w3 its first words, value and type those of the first argument
int compute_alexander_polynomial(const char* w1, const char* w2, const char* w3, int value, char type, int npar);
// shows or sets an algebra-system executable
void set_maple_mathm(const char* w1, const char* w2, const char* w3, int npar);
// writes "|Δ(−1)| |Δ(−2)| recording" to file ("overflow" for a value past 64 bits)
void alexander_polynomial_write_values(const char* file, int npar);
// true when the knot is not the unknot by the determinant test; a failed computation says so and is false
bool knotted();
