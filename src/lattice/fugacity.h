// fugacity.h — the length fugacity z and the move thresholds it gives every component, the length-
// dependent thresholds of the q-method, the interaction energy of a configuration, the swap rule between
// chains at different fugacities, and the table of known z values by knot type and length.
#pragma once

#include <string>

#include "lattice/clk_model.h"

extern double bfacf_z;
extern double bfacf_q;
extern double bfacf_p_plus2, bfacf_p_zero, bfacf_p_minus2;
// the panel asks for no report while it sets its sliders
extern unsigned char clk_panel_silent;
extern double energy_A, energy_kappa, energy_nu;

// the class probabilities of z
void bfacf_class_probabilities(double z, double* pm, double* p0, double* pp);
void bfacf_init_values(CubicLatticeKnot* clk, bool recompute, bool all, int index);
void bfacf_set_probabilities(_comp* comp, double pm, double p0, double pp);
void init_probabilities_q(CubicLatticeKnot* clk, int S, bool verbose, double z, double q);

void energy_set_A(double value);
void energy_set_kappa(double value);
void energy_set_nu(double value);
void energy_blurt_values(char* text, size_t size);
// the energy of one pair of lattice sites (d their Manhattan distance, at least 1)
double energy_of_pair(const int a[3], const int b[3]);
// the energy of a closed chain of n lattice points (x y z each)
double energy(const int* points, int n);
void energy_report(CubicLatticeKnot* clk, char* text, size_t size);

bool MMC_swap(double* p, double z_a, int n_a, double z_b, int n_b);
void MMC_prob_report(const char* name);

// the number of known lengths and the lengths
constexpr int zknown_lengths = 32;
extern const int zvalue_lengths[zknown_lengths];
bool findz(int length, const char* name, double* z);
bool ND_findz(int length, const char* name, double* z);
void print_zknown();
std::string get_known_lengths(const char* name);
