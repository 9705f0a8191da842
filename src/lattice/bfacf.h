// bfacf.h — the BFACF engine: Monte Carlo moves of a knot of unit edges on the cubic lattice. The
// engine's program-wide settings (read by the `bfacf` command and the panels), the knot made from the
// bead arrays, the taut tests, the shape ratios and the readers of the command's words.
#pragma once

#include <string>
#include <vector>

#include "lattice/clk_model.h"

// the move method: 1 BFACF, 2 KJC, 4 move 0 only, 8 BFACFq, 16 BFACFx, 32 pivot
extern int bfacf_method;
constexpr int bfacf_method_pivot = 32;
// copy every lattice step as a bead (else only the corners)
extern bool equilateral;

// --- settings of the command (defaults are those before the first `bfacf` command) ---
extern int bfacf_is_running;
extern int bfacf_step_size;
extern double bfacf_nap;
extern double bfacf_jitter;
extern int bfacf_energy_filtering;
extern bool bfacf_auto_centre;
extern bool bfacf_needs_refill;
extern bool bfacf_stop_at_target;
extern bool bfacf_search;
extern int bfacf_target, bfacf_target_new;
extern int bfacf_min_found, bfacf_min_seen;
extern std::string bfacf_prestep_command;
extern std::string bfacf_search_find_command;
extern std::string bfacf_found_target_command, bfacf_found_improvement_command;
extern std::string bfacf_wall_action;
extern std::string bfacf_last_knot_name;
extern std::string bfacf_tclasp_command, bfacf_parsite_command;
// value plotted after each step: 1 nothing, 2 length, 4 radius of gyration, 8 ACN, 16 space writhe,
// 32 entropy, 64 stick to step ratio, 128 volume to step ratio
extern int clk_plot_choice;
extern int clk_fill_offset[3];
extern int bfacf_wall_position;
// 1123123: no curb
constexpr int clk_no_curb = 1123123;
extern int clk_curbs[2][3];
// the ring of recent edge counts (empty when not allocated) and its next index
extern std::vector<int> bfacf_length_window;
extern int bfacf_length_window_next;
extern int recombo_min_distance, recombo_max_distance;
// set once the first `bfacf` command has sized the lattice
extern bool bfacf_first_use_done;

// a new lattice knot from the bead arrays (every bead one lattice site, consecutive beads one unit step
// apart), or null after the complaint; the engine's current knot is not touched
CubicLatticeKnot* bfacf_input_start_configuration_from_arena();

// true when the engine's lattice knot is taut (every corner's opposite site occupied); complains and
// gives false when no knot is loaded
bool taut_bfacf();

// whether flexing bead b through its neighbours' midpoint keeps the knot safe (b is put back)
bool bead_is_flexible(int b);
// true when no bead within 1 degree of a right angle can be flexed
bool taut_not_working();

// the possible -2, 0 and +2 moves summed; edges per corner; the share in percent of the bounding box's
// lattice edges the knot uses (each 0 with no knot)
int bfacf_entropy();
double bfacf_stos();
double bfacf_vtos();

// --- the command's words ---
// the option an option word names, in the command's order of trial: "init", "size", ... with the fill
// and clear forms told apart as "fill" (alone), "fill 0moves", "fill tube", "fill shape", "clear
// 0moves", "clear tube", "clear shape"; nwords counts the words after the command name, next is the
// word after the option; null when none matches
const char* bfacf_option(const char* word, int nwords, const char* next);
// the method number of a method name (case ignored, a prefix enough), 0 for none
int bfacf_method_of_name(const char* name);
const char* bfacf_method_name(int method);
// a box from the numbers after the option word (n the words after the command name); false after the
// usage text when the count is wrong
bool get_bfacf_min_max(const char* word, int low[3], int high[3], const int* numbers, int n);

