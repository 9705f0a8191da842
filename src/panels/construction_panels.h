// construction_panels.h — the Cons panel's torus, Lissajous and chain builders driven by sliders, and the
// Cat panel's decorative knots. (The builders are in panels/panel_definitions.h.)
#pragma once

struct PanelObject;

// torus knot type, beads, bead count derived from N and M, rebuilt on every slider change
extern int gui_cons_torus_N, gui_cons_torus_M;
extern int gui_cons_torus_nbeads;
extern int gui_cons_torus_autoset;
extern int gui_cons_torus_autocreate;
// the " ntor" slider, moved when the bead count is derived
extern PanelObject* torus_num_pobjptr;
// Lissajous frequencies (nk not 0: the two-mode curve), phases, beads, rebuild on change, derive the count
extern int gui_cons_lissajous_nx, gui_cons_lissajous_ny, gui_cons_lissajous_nz, gui_cons_lissajous_nk;
extern double gui_cons_lissajous_phix, gui_cons_lissajous_phiy, gui_cons_lissajous_phiz;
extern int gui_cons_lissajous_nbeads;
extern int gui_cons_lissajous_autocreate, gui_cons_lissajous_autoset;
// rings in the chain, beads per ring, half twists, phase, rebuild on change
extern int gui_cons_chain_N, gui_cons_chain_K;
extern int gui_cons_chain_htwists;
extern double gui_cons_chain_phase;
extern int gui_cons_chain_autocreate;
// the decorative-knot options: "ortho", "sradius=.4", "vscale=.23" with "untran", "fitto 16" with "centre mass"
extern int deco_set_ortho, deco_set_sradius, deco_untran, deco_fitto_16;

// the "create" buttons
void gui_cons_torus_create(int);
void gui_cons_chain_create(int);
void gui_cons_lissajous_create(int);
// slider callbacks: N or M moved (derives the bead count when auto set is on), and the other sliders
void gui_cons_torus_NM();
void gui_cons_torus();
void gui_cons_lissajous();
void gui_cons_chain();
// the torus bead count auto set derives: gcd(a, b) (max(3a, 3b) + a + b + 10) of a = |N|, b = |M|, within 30 .. 222
int gui_cons_torus_auto_beads(int N, int M);
// loads a random decorative knot: id mod 100 the crossings (2: 3 to 8), below 100 a d knot, 100 .. 199 a c
// knot, 200 .. 299 either with equal chance
void load_deco_knot(int id);
