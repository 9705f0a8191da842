// vexilon_panels.cpp — the tangle solver's pages of the control panel.
#include "panels/vexilon_panels.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "graphics/window_records.h"
#include "panels/toolkit.h"
#include "tangles/tangle_solver.h"
#include "tangles/tsolver_zoo.h"
#include "tangles/vexilon/fraction_zoo.h"
#include "tangles/vexilon/reaction_paths.h"
#include "tangles/vexilon/vexilon.h"

// Builds the solver's four subpanels, each at most once and only with graphics on, and ties their
// widgets to the solver's state. Sliders and radio buttons point straight at the variables they
// change, while a press goes through a small callback that forwards to a hook in vexilon_actions,
// if one is set, or runs command lines. The builders keep pointers to the widgets whose active
// state or label follows the solver, and the refresh functions update those later, skipping null
// ones. The relax buttons also switch the shared force parameters, the wall and the bead masses.
VexilonPanelActions vexilon_actions;
int vexilon_panel_x_built = 0;
// Takes effect on the prev/next buttons only when vexilon_panel_refresh copies it into them.
int vexilon_dist1_buttons_active = 0;
// Two sets of force parameters; only the one last copied by vexilon_set_inside or
// vexilon_set_outside is in par_hooke and par_charge.
double vexilon_inside_hooke = 2.0, vexilon_inside_charge = 1.5, vexilon_outside_hooke = 1.0, vexilon_outside_charge = 15.0;
// States of the three relax buttons. vexilon_relax clears the ones that do not belong to its case,
// so the buttons leave at most one of them on.
int vexilon_relaxing_inside = 0, vexilon_relaxing_outside = 0, vexilon_relaxing_everywhere = 0;
int vexilon_autoset_sphere_radius = 1;
double vexilon_autoset_sphere_radius_value = 2.0;
int vexilon_example_switch_cpanel = 1;

// The three name tables share one running example number: 0 to 9 here, 10 to 39 in the next, 40 to
// 62 in the last. Changing a table's length means changing the ranges in vexilon_example_file,
// add_example_button and the examples panel's loops.
const char* const rpath_example[10] = {"011", "022", "033", "044", "055", "066", "077", "088", "099", "126"};
const char* const neigh_example[30] = {"000-07", "000-11", "000-20", "000-30", "000-70", "001-10", "001-25", "001-50",
                                       "002-10", "002-25", "002-50", "003-10", "003-25", "003-50", "004-25", "004-50",
                                       "005-25", "006-20", "007-20", "007-99", "008-99", "009-89", "010-77", "016-333",
                                       "020-200", "020-99", "056-251", "082-43", "096-268", "102-10"};
const char* const spath_example[23] = {"1-1_3-1_D2", "1-1_3-2_D2", "1-1_5-3_D2", "1-1_7-1_D3", "1-1_7-6_D3",
                                       "13-1_13-12_D12", "2tref_D3", "3-1_5-1_D1+2", "5-1_5-4_D4", "5-3_13-8_D2",
                                       "5-4_3-1_D3", "9-1_9-8_D8", "A", "B", "C", "D8", "E", "F", "J", "M", "N", "P", "Q"};

// Turns the running example number into a file name: 12 falls in the second range, takes
// neigh_example[2] and gives "neigh000-20.k". A number outside 0 to 62 gives an empty string.
std::string vexilon_example_file(int k) {
    if (k >= 0 && k <= 9) return std::string("rpath") + rpath_example[k] + ".k";
    if (k >= 10 && k <= 39) return std::string("neigh") + neigh_example[k - 10] + ".k";
    if (k >= 40 && k <= 62) return std::string("spath") + spath_example[k - 40] + ".k";
    return "";
}

namespace {

constexpr int panel = 512;
// Separate bits, one for each subpanel built below.
constexpr int sub_dyna = 2, sub_r = 4, sub_x = 8, sub_examples = 16;
constexpr int grey = 0x666666;
constexpr int slider_flags = 2434;

// the widgets the solver's state changes
PanelObject* tsolver_pobj[8] = {};
// These three stay null until the Vexilon-R page is built; filter_f2g2_action switches them
// together.
PanelObject* pobj_f2g2_zoo_button = nullptr;
PanelObject* pobj_f2_slider = nullptr;
PanelObject* pobj_g2_slider = nullptr;
PanelObject* dist1_buttons[2] = {};
// Slot k shows entry k of previous_rpath_new.
PanelObject* previous_pair_buttons[6] = {};
PanelObject* pobj_vexilon_sphere_autoset_radius = nullptr;
// Counts the example buttons made so far; add_example_button starts a new row from it for the
// first two tables.
int example_buttons = 0;
// the state of the buttons that always show their first label (a press flips it; their actions set it back)
int always_on = 1;

void solve_button(int) {
    if (vexilon_actions.solve) vexilon_actions.solve();
}
// The press has already flipped always_on, so it is set back first; otherwise each button sharing
// it would show its second label.
void random_button(int) {
    always_on = 1;
    if (vexilon_actions.randomize) vexilon_actions.randomize();
}
void browse_button(int k) {
    if (vexilon_actions.browse) vexilon_actions.browse(k);
}
// k names the target of the load: 0 to 3 are the fraction rows A/B, Z/V, f1/g1 and f2/g2, and 4 is
// the "Find Now" button.
void zoo_pressed(int k) {
    always_on = 1;
    if (vexilon_actions.load_zoo) vexilon_actions.load_zoo(k);
}
void nav_button(int k) {
    if (vexilon_actions.zoo_nav) vexilon_actions.zoo_nav(k);
}
// Turns the button number into a step: 0 (prev) becomes -1, 1 (next) becomes +1.
void dist1_button(int k) {
    if (vexilon_actions.dist1_prev_next) vexilon_actions.dist1_prev_next(k == 0 ? -1 : 1);
}
void unknot_button(int k) {
    always_on = 1;
    if (vexilon_actions.path_to_unknot) vexilon_actions.path_to_unknot(k);
}
void previous_button(int k) {
    if (vexilon_actions.previous_pair) vexilon_actions.previous_pair(k);
}
void temp_button(int k) {
    if (vexilon_actions.temp) vexilon_actions.temp(k);
}
void example_button(int k) {
    if (vexilon_actions.example) vexilon_actions.example(k);
}
void examples_subpanel(int) { run_line("panel set vexilon 4"); }
void relax_button(int k) { vexilon_relax(k); }
// Runs after a change of any fraction slider on either solver page, since fraction_rows gives it
// to both sliders of a row.
void slider_changed() { set_tangle_solver2_button(); }
// The toolkit passes the old value and a pointer to the new one; a null pointer counts as mode 0.
void fzoo_mode_changed(int old, int* state) { set_tsolver_fzoo_mode(old, state ? *state : 0); }
void filter_changed(int, int* state) { filter_f2g2_action(0, state ? *state : 0); }
void autoset_changed(int, int* state) { vexilon_autoset_sphere_toggle(0, state ? *state : 0); }

// Accepts null, so a builder can pass on whatever add_button2 returned.
void inactive(PanelObject* o) {
    if (o) o->active = 0;
}

// the rows shared by both solver pages: a label pair, a Load Zoo button and the two sliders of a fraction
void fraction_rows(int sub, const char* title, double y, int zoo, int* first, int* second, const char* first_label,
                   const char* second_label, PanelObject** zoo_button, PanelObject** first_slider,
                   PanelObject** second_slider) {
    // A block takes the title at y, the hint at y - 10 and the sliders at y - 22. The Vexilon-R
    // page stacks its blocks 34 apart: 263, 229, 195, 161.
    add_label(4, y, 60, 10, title, panel, sub);
    add_label(4, y - 10, 60, 10, "Use rollers or click for zoo --> ", panel, sub);
    // All Load Zoo buttons share always_on as their state, which zoo_pressed restores; the zoo
    // argument is what tells them apart.
    PanelObject* b = add_button2(108, y - 10, 48, 10, &always_on, zoo_pressed, zoo, "Load Zoo", "  ---  ",
                                 default_button_colour, grey, panel, sub);
    // The fractions are ints, so the pointer goes in the second value slot and the double slot
    // stays null.
    PanelObject* s1 = add_slider2(slider_flags, nullptr, first, first_label, slider_changed, panel, sub, 4, y - 22, 10,
                                  74, -6, 6);
    PanelObject* s2 = add_slider2(slider_flags, nullptr, second, second_label, slider_changed, panel, sub, 82, y - 22,
                                  10, 74, -6, 6);
    // The out pointers are optional; only the f2/g2 block asks for its widgets, because the filter
    // switches them.
    if (zoo_button) *zoo_button = b;
    if (first_slider) *first_slider = s1;
    if (second_slider) *second_slider = s2;
}

void zoo_controls(int sub, double y) {
    add_slider2(130, nullptr, &vexilon_zoo_first, " zoo size", nullptr, panel, sub, 4, y, 10, 80, 3, 9);
    // Each choice is 6.857 high, so four choices need 27.428 and the two-way group below needs
    // 13.714.
    add_radio_button2(89, y - 13.714, 6.857, 27.428, 0, &tsolver_fzoo_mode, " knot| link| new1| new2",
                      fzoo_mode_changed, panel, sub);
    add_radio_button2(114, y, 6.857, 13.714, 0, &vexilon_zoo_second, " cat| rat", nullptr, panel, sub);
    add_label(134, y, 50, 15, "zoo mode", panel, sub);
}

}  // namespace

// Brings the Vexilon-X widgets in line with the solver's state. It may run before that page is
// built, since null widgets are skipped.
void vexilon_panel_refresh() {
    if (!doing_graphics) return;
    for (PanelObject* o : dist1_buttons)
        if (o) o->active = vexilon_dist1_buttons_active;
    for (int k = 0; k < 6; k++) {
        PanelObject* o = previous_pair_buttons[k];
        if (!o) continue;
        const PreviousPair& s = previous_rpath_new[k];
        // A slot is usable only if it lies below the stored count and its A is not 0; an unused
        // slot keeps its last label but is inactive.
        o->active = k < previous_rpath_count && s.A != 0;
        if (o->active) {
            char label[64];
            // A pair with A=3, B=1, Z=5, V=2 is labelled "3/1 <> 5/2".
            snprintf(label, sizeof label, "%d/%d <> %d/%d", s.A, s.B, s.Z, s.V);
            rename_button_not_used(o, label);
        }
    }
    reset_sliders2(1);
}

// Covers all eight slots: 0 to 5 are the Vexilon-R browse buttons, 6 and 7 the up and down of
// Vexilon-X. Slots of a page not yet built are null and skipped.
void tsolver_activate_buttons(int on) {
    for (PanelObject* o : tsolver_pobj)
        if (o) o->active = on;
}

void tsolver_refresh_buttons() {
    // Everything is switched on first, so that the one-parameter case below only has to take
    // buttons away.
    tsolver_activate_buttons(1);
    // With a single free parameter there is no second one to step, so the incr and decr buttons of
    // the second letter go off.
    if (tangle_solver_num_free_params == 1) {
        inactive(tsolver_pobj[4]);
        inactive(tsolver_pobj[5]);
    }
    char label[16];
    // Each letter appears twice, for its incr and decr button: k = 0 and 1 relabel slots 2 and 3
    // with the first letter, k = 2 and 3 relabel slots 4 and 5 with the second.
    const char letters[4] = {tangle_solver_name_i, tangle_solver_name_i, tangle_solver_name_j, tangle_solver_name_j};
    for (int k = 0; k < 4; k++) {
        snprintf(label, sizeof label, k % 2 == 0 ? "incr %c" : "decr %c", letters[k]);
        if (tsolver_pobj[k + 2]) {
            // The cast relies on these slots holding only widgets made by add_button2.
            ButtonObject* b = static_cast<ButtonObject*>(tsolver_pobj[k + 2]->record);
            // Both labels change together, so the text is the same whatever the button's state.
            b->high_label = b->low_label = label;
            tsolver_pobj[k + 2]->measure_label = 1;
        }
    }
}

// Stores the value as 0 or 1 and makes the f2/g2 zoo button and sliders active only while the
// filter is on. Before the Vexilon-R page exists it just stores the value.
void filter_f2g2_action(int, int value) {
    tangle_solver_filter_f2g2 = value ? 1 : 0;
    for (PanelObject* o : {pobj_f2g2_zoo_button, pobj_f2_slider, pobj_g2_slider})
        if (o) o->active = tangle_solver_filter_f2g2;
}

void add_Vexilon_R_panel_objects() {
    static bool built = false;
    // A second call would add every widget again. Without graphics built stays false, so a later
    // call with graphics on still builds the page.
    if (built || !doing_graphics) return;
    built = true;
    const int s = sub_r;
    add_label(4, 275, 60, 15, "Vexilon-R", panel, s);
    fraction_rows(s, "Enter first knot, N(A/B)", 263, 0, &tangle_solver_A, &tangle_solver_B, " A", " B", nullptr, nullptr,
                  nullptr);
    fraction_rows(s, "Enter second knot, N(Z/V)", 229, 1, &tangle_solver_Z, &tangle_solver_V, " Z", " V", nullptr,
                  nullptr, nullptr);
    fraction_rows(s, "Choose", 195, 2, &tangle_solver_f1, &tangle_solver_g1, " f1", " g1", nullptr, nullptr, nullptr);
    fraction_rows(s, "Choose", 161, 3, &tangle_solver_f2, &tangle_solver_g2, " f2", " g2", &pobj_f2g2_zoo_button,
                  &pobj_f2_slider, &pobj_g2_slider);
    // Has to follow the f2/g2 block, which fills the three pointers, so that the widgets start out
    // matching the current filter value.
    filter_f2g2_action(0, tangle_solver_filter_f2g2);
    add_radio_button2(4, 127, 8, 8, 1, &tangle_solver_filter_f2g2, " filter f2/g2", filter_changed, panel, s);
    add_radio_button2(39, 127, 8, 8, 1, &tangle_solver_set_bead_masses, " set bead masses", nullptr, panel, s);
    add_radio_button2(84, 127, 8, 8, 1, &tsolver_ignore_duplicates, " filter duplicates", nullptr, panel, s);
    // solvable2 is the button's state, so it chooses between "Solve" and the grey "  ---  ".
    add_button2(4, 103, 35, 10, &solvable2, solve_button, 0, "Solve", "  ---  ", default_button_colour, grey, panel, s);
    add_button2(43, 103, 35, 10, &always_on, random_button, 0, "Random", " ", default_button_colour,
                default_button_colour, panel, s);
    // The question marks stand in until tsolver_refresh_buttons puts in the parameter letters.
    static const char* const labels[6] = {"up", "down", "incr ?", "decr ?", "incr ?", "decr ?"};
    for (int k = 0; k < 6; k++) {
        // k is both the slot in tsolver_pobj and the number passed to the browse hook, so the
        // order of labels matters. Both labels are equal because the state in dummy_long carries
        // no meaning here.
        tsolver_pobj[k] = add_button2(4 + 26 * k, 88, 22, 10, &dummy_long, browse_button, k, labels[k], labels[k],
                                      default_button_colour, default_button_colour, panel, s);
        // Nothing can be browsed yet; tsolver_activate_buttons or tsolver_refresh_buttons turns
        // these on.
        inactive(tsolver_pobj[k]);
    }
    zoo_controls(s, 66);
    add_label(4, 54, 60, 10, "Buttons below will be moved to view window:", panel, s);
    add_button2(4, 44, 35, 10, &dummy_long, nav_button, 0, "zoo up", "zoo up", default_button_colour,
                default_button_colour, panel, s);
    add_button2(43, 44, 35, 10, &dummy_long, nav_button, 1, "zoo down", "zoo down", default_button_colour,
                default_button_colour, panel, s);
}

void add_Vexilon_X_panel_objects() {
    static bool built = false;
    if (built || !doing_graphics) return;
    built = true;
    // Sits behind the built test, so this page makes the zoos once, before any of its widgets can
    // be pressed.
    make_rat_zoos();
    const int s = sub_x;
    add_label(4, 275, 60, 15, "Vexilon-X", panel, s);
    // Points at the same A and B as the Vexilon-R page, so a fraction entered on one page also
    // holds on the other; the Z/V block below works the same way.
    fraction_rows(s, "Enter first knot, N(A/B)", 263, 0, &tangle_solver_A, &tangle_solver_B, " A", " B", nullptr, nullptr,
                  nullptr);
    add_label(4, 229, 60, 10, "Find all knots of distance 1 from above knot", panel, s);
    add_button2(4, 217, 48, 10, &always_on, zoo_pressed, 4, "Find Now", " ", default_button_colour,
                default_button_colour, panel, s);
    add_button2(56, 217, 100, 10, &always_on, unknot_button, 0, "Path to unknot", " ", default_button_colour,
                default_button_colour, panel, s);
    add_label(4, 205, 60, 10, "Previous reaction paths:", panel, s);
    for (int k = 0; k < 6; k++) {
        // Three buttons to a row: k = 4 lands at x = 4 + 52 * 1 = 56 in the lower row, y = 181.
        // Label and colour are placeholders until vexilon_panel_refresh fills the slot.
        previous_pair_buttons[k] = add_button2(4 + 52 * (k % 3), k < 3 ? 193 : 181, 48, 10, &dummy_long, previous_button,
                                               k, "---", "", grey, grey, panel, s);
        inactive(previous_pair_buttons[k]);
    }
    fraction_rows(s, "Optional: Enter second knot, N(Z/V)", 169, 1, &tangle_solver_Z, &tangle_solver_V, " Z", " V",
                  nullptr, nullptr, nullptr);
    add_button2(56, 133, 48, 10, &solvable2, solve_button, 0, "Find solutions", "  ---  ", default_button_colour, grey,
                panel, s);
    add_label(4, 121, 60, 10, "For more solutions:", panel, s);
    add_label(4, 111, 60, 10, "same knot pair (new U):", panel, s);
    // Passes 0 and 1 to the browse hook, just as the up and down buttons of Vexilon-R do, though
    // the widgets sit in slots 6 and 7.
    tsolver_pobj[6] = add_button2(4, 99, 27.2, 10, &dummy_long, browse_button, 0, "up", "up", default_button_colour,
                                  default_button_colour, panel, s);
    tsolver_pobj[7] = add_button2(35.2, 99, 27.2, 10, &dummy_long, browse_button, 1, "down", "down",
                                  default_button_colour, default_button_colour, panel, s);
    inactive(tsolver_pobj[6]);
    inactive(tsolver_pobj[7]);
    add_label(97.6, 117, 60, 10, "Same A/B, set Z/V to", panel, s);
    add_label(97.6, 111, 60, 10, "prev/next knot in dist. 1 zoo", panel, s);
    dist1_buttons[0] = add_button2(97.6, 99, 27.2, 10, &dummy_long, dist1_button, 0, "prev", "prev",
                                   default_button_colour, default_button_colour, panel, s);
    dist1_buttons[1] = add_button2(128.8, 99, 27.2, 10, &dummy_long, dist1_button, 1, "next", "next",
                                   default_button_colour, default_button_colour, panel, s);
    // Off until vexilon_dist1_buttons_active is set and the panel refreshed.
    inactive(dist1_buttons[0]);
    inactive(dist1_buttons[1]);
    zoo_controls(s, 63);
    add_radio_button2(109, 46, 6.857, 13.714, 0, &vexilon_3d_reaction_path, " 2D| 3D", nullptr, panel, s);
    add_label(129, 46, 50, 15, "dist graph", panel, s);
    add_button2(4, 41, 35, 10, &dummy_long, nav_button, 0, "zoo up", "zoo up", default_button_colour,
                default_button_colour, panel, s);
    add_button2(43, 41, 35, 10, &dummy_long, nav_button, 1, "zoo down", "zoo down", default_button_colour,
                default_button_colour, panel, s);
    add_button2(4, 24, 74, 10, &dummy_long, temp_button, 3, "toggle nodes", "toggle nodes", default_button_colour,
                default_button_colour, panel, s);
    add_button2(82, 24, 74, 10, &dummy_long, examples_subpanel, 0, "--> examples", "--> examples",
                default_button_colour, default_button_colour, panel, s);
    // Set last, so a non-zero value means every widget of the page has been added.
    vexilon_panel_x_built = 1;
}

void add_Vexilon_Dyna_panel_objects() {
    static bool built = false;
    if (built || !doing_graphics) return;
    built = true;
    const int s = sub_dyna;
    add_label(4, 275, 60, 15, "Vexilon-Dyna", panel, s);
    // One row for each region: its height, button state, case number in vexilon_relax, label when
    // idle, its two parameters and the function that puts them in force.
    const struct {
        double y;
        int* state;
        int k;
        const char* low;
        double* charge;
        double* hooke;
        void (*set)();
    } rows[2] = {{263, &vexilon_relaxing_inside, 0, "relax inside", &vexilon_inside_charge, &vexilon_inside_hooke,
                  vexilon_set_inside},
                 {227, &vexilon_relaxing_outside, 1, "relax outside", &vexilon_outside_charge, &vexilon_outside_hooke,
                  vexilon_set_outside}};
    for (const auto& r : rows) {
        // The first label shows while the state is non-zero, so a relaxing region offers "stop
        // relaxing".
        add_button2(4, r.y, 48, 10, r.state, relax_button, r.k, "stop relaxing", r.low, default_button_colour,
                    default_button_colour, panel, s);
        add_label(56, r.y, 48, 10, "using parameters:", panel, s);
        // Moving a slider calls r.set, which copies that region's pair into the shared parameters
        // at once, even when the other region is the one relaxing.
        add_slider2(385, r.charge, nullptr, " charge", r.set, panel, s, 4, r.y - 12, 10, 74, 0.01, 2.0);
        add_slider2(385, r.hooke, nullptr, " hooke", r.set, panel, s, 82, r.y - 12, 10, 74, 0.01, 2.0);
    }
    // Passes 3; case 2 of vexilon_relax, which switches everything off, has no button on this
    // page.
    add_button2(4, 191, 48, 10, &vexilon_relaxing_everywhere, relax_button, 3, "stop relaxing", "relax all",
                default_button_colour, default_button_colour, panel, s);
    add_slider2(385, nullptr, &par_dstep, " dstep", nullptr, panel, s, 4, 167, 10, 74, 1, 10);
    add_label(4, 146, 40, 10, "Sphere radius (Vexilon-X only)", panel, s);
    add_radio_button2(4, 131, 8, 8, 1, &vexilon_autoset_sphere_radius, " auto set", autoset_changed, panel, s);
    pobj_vexilon_sphere_autoset_radius =
        add_slider2(129, &vexilon_autoset_sphere_radius_value, nullptr, " radius", vexilon_autoset_sphere_change, panel,
                    s, 35, 131, 10, 121, 1, 14);
    // Matches the initial setting, where the radius is chosen automatically;
    // vexilon_autoset_sphere_toggle makes the slider active when that is turned off.
    inactive(pobj_vexilon_sphere_autoset_radius);
}

namespace {
// Adds the button for example k and moves x and y on for the next one. Both are references carried
// across calls, so the examples must be added in ascending order.
void add_example_button(double& x, double& y, int k) {
    int per_row = 5;
    bool new_row = false;
    if (k <= 39) {
        new_row = example_buttons % 5 == 0;
    } else {
        // Examples 40 to 51 have long names and go four to a row; 52 to 59 fill one row of eight,
        // and 60 to 62 start another at the same width.
        per_row = k < 52 ? 4 : 8;
        new_row = k == 40 || k == 44 || k == 48 || k == 52 || k == 60;
    }
    if (new_row) {
        x = 4;
        y -= 14;
    }
    // Shares the 160 units left after a gap of 4 on each side of every button: five to a row gives
    // (160 - 24) / 5 = 27.2, four gives 35, eight gives 15.5.
    const double width = (160.0 - 4.0 * (per_row + 1)) / per_row;
    const char* name = k <= 9 ? rpath_example[k] : k <= 39 ? neigh_example[k - 10] : spath_example[k - 40];
    const std::string file = vexilon_example_file(k);
    PanelObject* o = add_button2(x, y, width, 10, &dummy_long, example_button, k, name, "", default_button_colour,
                                 default_button_colour, panel, sub_examples);
    // The file is looked for only now, while the panel is built; one that appears later leaves its
    // button inactive.
    if (o && !fileExists(file.c_str())) o->active = 0;
    example_buttons++;
    x += width + 4;
}
}  // namespace

void add_Vexilon_X_examples_panel() {
    static bool built = false;
    if (built || !doing_graphics) return;
    built = true;
    output_it("Adding Vexilon-X examples panel objects.\n");
    add_label(4, 275, 60, 15, "Vexilon-X examples", panel, sub_examples);
    add_label(4, 263, 60, 10, "3D reaction paths up to Nth knot", panel, sub_examples);
    // y starts one row too high because the first button of a row moves down 14 first: 266 becomes
    // 252, which is 11 below the label at 263.
    double x = 4, y = 266;
    for (int k = 0; k <= 9; k++) add_example_button(x, y, k);
    // The two steps around the label keep that spacing: after the first table y is 238, the label
    // goes to 223, y returns to 226 and the next row lands at 212, again 11 below its label.
    y -= 15;
    add_label(4, y, 60, 10, "Toplogical neighbourhoods of Nth knot", panel, sub_examples);
    y += 3;
    for (int k = 10; k <= 39; k++) add_example_button(x, y, k);
    y -= 15;
    add_label(4, y, 60, 10, "Shortest paths", panel, sub_examples);
    y += 3;
    for (int k = 40; k <= 62; k++) add_example_button(x, y, k);
    y -= 24;
    add_radio_button2(4, y, 30, 6, 1, &vexilon_example_switch_cpanel, " switch to Vexilon-X upon load", nullptr, panel,
                      sub_examples);
    // the examples' own script, where one is installed (none ships)
    if (fileExists("vexilon_examples.nds")) run_line("<vexilon_examples.nds");
}

// Both the inside sliders and vexilon_relax call this, so a slider change reaches par_hooke and
// par_charge without a new press.
void vexilon_set_inside() {
    par_hooke = vexilon_inside_hooke;
    par_charge = vexilon_inside_charge;
}

// Also supplies the parameters for relaxing everywhere, which has no pair of its own.
void vexilon_set_outside() {
    par_hooke = vexilon_outside_hooke;
    par_charge = vexilon_outside_charge;
}

// Starts or stops relaxing: 0 inside the sphere, 1 outside it, 2 nothing, 3 everywhere. The button
// has already flipped its flag, so the flag tells whether this press means start or stop.
void vexilon_relax(int k) {
    const int silent = par_silent;
    // Keeps the command lines below quiet; the caller's value is put back at the end, so an early
    // return added here would leave the program silent.
    par_silent = 1;
    // stopping goes back to program mode 0: a view of its own (a solution, a reaction-path tree), where
    // nothing relaxes, stays
    if (nodarium_mode == 0) run_line("go 0");
    // The wall is cleared for every case and set again only by cases 0 and 1, so relaxing
    // everywhere runs without it.
    par_wall = 0;
    switch (k) {
    case 0:
        // The other flags are cleared so that their buttons go back to the idle label; the flag of
        // this case is left for the test below.
        vexilon_relaxing_everywhere = vexilon_relaxing_outside = 0;
        vexilon_set_inside();
        run_line("mass insphere 1");
        run_line("mass outsphere 0");
        run_line("mass on");
        par_wall_index = 101;
        par_wall = 1;
        // On a stopping press the flag is 0: parameters, masses and wall are still set, but the
        // motion is not started again.
        if (vexilon_relaxing_inside) run_line("go");
        break;
    case 1:
        vexilon_relaxing_everywhere = vexilon_relaxing_inside = 0;
        vexilon_set_outside();
        run_line("mass insphere 0");
        run_line("mass outsphere 1");
        run_line("mass on");
        par_wall_index = 102;
        par_wall = 1;
        if (vexilon_relaxing_outside) run_line("go");
        break;
    case 2:
        vexilon_relaxing_everywhere = vexilon_relaxing_outside = vexilon_relaxing_inside = 0;
        run_line("mass off");
        break;
    case 3:
        // Here the everywhere flag is the one kept, and masses are switched off rather than split
        // by the sphere.
        vexilon_relaxing_outside = vexilon_relaxing_inside = 0;
        vexilon_set_outside();
        run_line("mass off");
        if (vexilon_relaxing_everywhere) run_line("go");
        break;
    default: break;
    }
    par_silent = silent;
}

// The slider is active exactly when the automatic choice is off. The pointer is null until the
// Vexilon-Dyna page is built, but the setting is stored either way.
void vexilon_autoset_sphere_toggle(int, int value) {
    vexilon_autoset_sphere_radius = value ? 1 : 0;
    if (pobj_vexilon_sphere_autoset_radius) pobj_vexilon_sphere_autoset_radius->active = !vexilon_autoset_sphere_radius;
    output_it(vexilon_autoset_sphere_radius ? "\nSphere radius will be chosen by Vexilon automatically\n\n"
                                            : "\nSphere radius will be set to slider value\n\n");
}

void vexilon_autoset_sphere_change() {
    // The slider has already written its own variable by now; outside mode 1 that value stays but
    // the sphere keeps its radius.
    if (vexilon_mode != 1) {
        complain("!Feature available only in Vexilon-X");
        return;
    }
    utility_sphere_radius = vexilon_autoset_sphere_radius_value;
    refresh_view_window();
}
