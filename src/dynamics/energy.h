// energy.h — the knot energies: every selectable energy, the reference energies of regular polygons,
// the shortest-distance helpers.
#pragma once

// the current knot energy function: called with no arguments, returns the energy
extern double (*pfun_knot_energy)();
// printf format of the energy report (one real conversion)
extern char energy_format[100];
// coefficients of the combined energies
extern double energy_par0, energy_par1, energy_par2, energy_par3;
// the cylinder pair of the last shortest-distance search, and the last distance between components
extern int shortest_dist_cyl1, shortest_dist_cyl2;
extern double shortest_distance_diff_comp;

// the energies, by their model words
double MD_energy();
double MD_energy_normalized();
double MD_energy_old();
double MD_energy_hu();
double shortest_distance_pseudo_energy();
double size_pseudo_energy();
double nbeads_pseudo_energy();
double ncomps_pseudo_energy();
double symmetric_energy();
double d_symmetric_energy();
double test_symmetric_energy();
double max_min_energy();
double angle_energy();
double turn_energy();
double length_energy();
double thickness_energy();
double eek_energy();
double cubic_lattice_energy();
double angle_MD_energy();
double length_MD_energy();
double LoverD_energy();
// the minimum-distance energy of a regular n-gon
double MD_energy_of_circle(int n);
// the smallest distance between two cylinders (every bead a cylinder start) that share no bead, from
// 1e18; the pair goes into shortest_dist_cyl1 and shortest_dist_cyl2 (left as they were with no pair)
double shortest_distance();
// the same between cylinders of different components, into shortest_distance_diff_comp and the pair
double shortest_distance_between_components();
// complains "!needs four values" when count is below 4, then sets the four coefficients
void set_energy_pars(int count, double p0, double p1, double p2, double p3);

