// vexilon_panels.h — the tangle solver's control-panel pages on panel 9: Vexilon-R (subpanel mask 4),
// Vexilon-X (8), Vexilon-Dyna (2) and the Vexilon-X examples (16), with the Dyna page's relaxation presets.
// The widgets write the solver's variables directly; what they start lives with the `tsolver` command,
// which fills in vexilon_actions.
#pragma once

#include <string>

// which solver tool the panels show (tangles/vexilon/vexilon.h): 1 Vexilon-X, 2 Vexilon-R
// the operations the pages' buttons start
struct VexilonPanelActions {
    void (*solve)() = nullptr;
    void (*randomize)() = nullptr;
    void (*browse)(int k) = nullptr;
    void (*load_zoo)(int k) = nullptr;
    void (*zoo_nav)(int down) = nullptr;
    void (*dist1_prev_next)(int d) = nullptr;
    void (*path_to_unknot)(int k) = nullptr;
    void (*previous_pair)(int k) = nullptr;
    void (*temp)(int k) = nullptr;
    void (*example)(int k) = nullptr;
};
extern VexilonPanelActions vexilon_actions;

// 1 once the Vexilon-X page (with its prev and next buttons) exists
extern int vexilon_panel_x_built;
// the prev and next buttons of the distance-one zoo are usable
extern int vexilon_dist1_buttons_active;
// the pages re-read the solver's state: solution and zoo buttons, previous pairs, sliders; nothing headless
void vexilon_panel_refresh();
// the solution buttons (all eight; kind 1 leaves the j pair inactive) and their labels
void tsolver_refresh_buttons();
void tsolver_activate_buttons(int on);
// the filter check box: f2, g2 and their zoo button usable exactly while the filter is on
void filter_f2g2_action(int item, int value);

// the Dyna page: inside and outside relaxation parameters, the three relaxing states, the sphere radius
extern double vexilon_inside_hooke, vexilon_inside_charge, vexilon_outside_hooke, vexilon_outside_charge;
extern int vexilon_relaxing_inside, vexilon_relaxing_outside, vexilon_relaxing_everywhere;
extern int vexilon_autoset_sphere_radius;
extern double vexilon_autoset_sphere_radius_value;
// 0 relax inside, 1 relax outside, 2 all off ("mass off"), 3 relax all
void vexilon_relax(int k);
void vexilon_set_inside();
void vexilon_set_outside();
void vexilon_autoset_sphere_toggle(int item, int value);
void vexilon_autoset_sphere_change();

// the examples page
extern const char* const rpath_example[10];
extern const char* const neigh_example[30];
extern const char* const spath_example[23];
// the script of example k: "rpath<name>.k" for 0 .. 9, "neigh<name>.k" for 10 .. 39, "spath<name>.k" for
// 40 .. 62, "" for any other k
std::string vexilon_example_file(int k);
extern int vexilon_example_switch_cpanel;

// the pages, each built once and only with graphics
void add_Vexilon_R_panel_objects();
void add_Vexilon_X_panel_objects();
void add_Vexilon_Dyna_panel_objects();
void add_Vexilon_X_examples_panel();
