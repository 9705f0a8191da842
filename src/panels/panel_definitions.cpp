// panel_definitions.cpp — the panels' builders, each once per run.
#include "panels/panel_definitions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "panels/history.h"
#include "construct/modify.h"
#include "construct/transform.h"
#include "dynamics/forces.h"
#include "model/internal_knots.h"
#include "files/table.h"
#include "interact/zoo_grid.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "panels/control_panel.h"
#include "panels/panel_set.h"
#include "panels/portals.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/materials.h"
#include "render/twist.h"
#include "render/view_rotation.h"
#include "scene/stereo.h"
#include "graphics/window_records.h"
#include "foundation/version.h"
#include "panels/toolkit.h"
#include "construct/conway.h"
#include "construct/homeomorphisms.h"
#include "construct/link_services.h"
#include "dynamics/relax.h"
#include "files/zoos.h"
#include "foundation/files.h"
#include "foundation/knot_moved.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "interact/sketching.h"
#include "invariants/crossings.h"
#include "platform/opener.h"
#include "scene/backdrop.h"
#include "scene/four_d.h"
#include "scene/fourd/panel_hooks.h"
#include "scene/grids.h"
#include "scene/specials.h"
#include "tangles/tangle_model.h"
#include "render/tangle_stack_view.h"
#include "workbench/celtic.h"
#include "workbench/celtic_diagram.h"

// Lays out the widgets of the control panels and holds the actions those widgets trigger. Each
// add_..._objects function is a one-time gate around a layout; the layout hands every slider or
// radio group a pointer to the global it edits, and each button a callback with an int id. Most
// numbered buttons meet in take_specific_action, which also settles the prompt and the redraw,
// while others become command lines for run_line. The Surf panel's per-component sliders differ:
// they point into the component records, so updateBBFeatureSets has to bind them again when the
// records move or their names change.
int anchors_shown = 0;

namespace {
// the builders proper, below the numbered actions
void build_main_panel();
// An unnamed namespace opened again further down in the same source is the same namespace, so
// these declarations match the definitions at the end and the gates below can call them.
void build_dynamics_panel();
void build_sketch_panel();
void build_surf_panel();
void build_tcalc_panel();
void build_comp_panel();
}  // namespace

// The flag belongs to this function alone, so a second call returns before it can lay a second set
// of widgets over the first. The tabs go in ahead of the Main panel's own widgets.
void add_control_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    add_control_panel_tabs();
    build_main_panel();
}

void add_dynamics_panel_objects() {
    static bool built = false;
    if (first_time(built)) build_dynamics_panel();
}

void add_sketch_panel_objects() {
    static bool built = false;
    if (first_time(built)) build_sketch_panel();
}

void add_surf_panel_objects() {
    static bool built = false;
    if (first_time(built)) build_surf_panel();
}

// Besides the calculator, this also creates the three Vexilon buttons of the tangle solver panel,
// so they exist once this has run, not when the solver panel is first shown.
void add_tcalc_panel_objects() {
    static bool built = false;
    if (first_time(built)) build_tcalc_panel();
}

void add_comp_panel_objects() {
    static bool built = false;
    if (first_time(built)) build_comp_panel();
}

// Starts at -1, which is no button's id, so the first click of a run cannot pass for a repeat.
// Actions 12 and 31 compare against it to tell a second click in a row from a first one.
int last_specific_action = -1;
// Number of the first torus knot on the gallery page shown last. Action 31 moves it on by 64 or
// sets it back to 1.
int torus_gallery_start = 1;

namespace {
// drawing-style bits the two style buttons rewrite: smooth, cylinders, beads, points
constexpr int style_bits = 0x1 | 0x2 | 0x10 | 0x20;

// part 0 is the "All" button and 1 to 4 are the numbered ones. The twist autofit is switched on
// for this load; take_specific_action puts the user's setting back at its end, so a new caller
// would have to do the same.
void load_from_catalogue(int part) {
    par_autofit_twist = 1;
    load_a_random_knot("", part, 0, "", 1);
}

// leaving to Main and coming back runs the panel's leave and enter actions again
void reenter_mode_panel() {
    // Both values are copied before the first switch, because going to Main replaces the current
    // panel and the way back would be lost.
    const int panel = current_control_panel, subpanel = current_control_subpanel;
    // Panel 0x4 counts only on its subpanel 1; panels 0x4000 and 0x80 count on any subpanel. From
    // elsewhere the function returns without switching.
    const bool mode_panel = (panel == 0x4 && subpanel == 1) || panel == 0x4000 || panel == 0x80;
    if (!mode_panel) return;
    switch_control_panel(0x1, 1);
    switch_control_panel(panel, subpanel);
}
}  // namespace

// Table of callbacks for the buttons whose work is done by the window code: help, square_pixels,
// exit and tutorial. Each use here tests its entry for null first, so a button whose entry is not
// filled in does nothing.
WindowButtonActions window_button_actions;

// Central handler for the numbered buttons. The switch does the work and clears prompt when no new
// command prompt should follow; the tail then runs for each id, unknown ones included: prompt,
// restored autofit, remembered id, redraw if something is dirty. A case should therefore end in
// break, since a return would skip all of that.
void take_specific_action(int id) {
    // Kept so that the catalogue loads can force autofit to 1 for one load and leave the user's
    // own choice unchanged afterwards.
    const int autofit_on_entry = par_autofit_twist;
    bool prompt = true;
    switch (id) {
    // The ids run on from the catalogue parts: 3 gives part 0, and 7 gives part 4.
    case 3: case 4: case 5: case 6: case 7:
        load_from_catalogue(id - 3);
        break;
    case 8:
        par_autofit_twist = 1;
        load_a_random_knot("special", 0, 0, "", 1);
        break;
    case 13: {
        char line[] = "reset";
        // The command resets the parameters first, then the sliders are brought in line with them.
        // Re-entering the panel comes last, so that its enter action works on top of the reset
        // values.
        run_line(line);
        reset_sliders();
        reenter_mode_panel();
        prompt = false;
        break;
    }
    case 14:
        zoo_init(0, 0, 0, 0);
        break;
    case 23:
        prompt = false;
        // With the anchor force off the click has no effect. Otherwise the XOR flips bit 0x4000
        // and leaves the other drawing bits as they are.
        if (par_anchor) {
            knot_drawing_mode ^= 0x4000;
            par_dirty = 1;
        }
        break;
    case 25: case 26: case 27: case 28: case 29: case 30:
        // Each letter button opens a page of 64: id 25 (A) starts at 1, id 26 (B) at 65, and id 30
        // (F) at 321.
        zoo_init(1 + 64 * (id - 25), 8, 0, 2);
        break;
    case 31:
        // Clicking again without another numbered action in between turns the page, 1, 65, 129 and
        // so on; after any other numbered action the gallery begins at 1 again. This works because
        // last_specific_action is written after the switch and still holds the previous click
        // here.
        torus_gallery_start = last_specific_action == 31 ? torus_gallery_start + 64 : 1;
        output_it("\n\n\n\n\n");
        if (torus_gallery_start == 1)
            output_it("First 64 torus knots in order of crossing number.\n");
        else
        {
            // Both ends are included, hence the 63: a start of 65 prints "#65 to #128".
            snprintf(oi_comment, sizeof oi_comment, "Torus knots #%d to #%d in order of crossing number.\n",
                     torus_gallery_start, torus_gallery_start + 63);
            output_it(oi_comment);
        }
        output_it("Click button again to get next 64 torus knots.\n");
        torus_knot_zoo(torus_gallery_start, 8, 0, 2);
        break;
    case 32:
        output_it("\n\n\n\n\nA random selection of torus knots and links.\n");
        torus_knot_zoo(0, 5, 0, 2);
        break;
    case 33:
        undo("", 0, 0);
        prompt = false;
        break;
    case 34:
        if (window_button_actions.help) window_button_actions.help();
        break;
    case 36:
        history_back();
        prompt = false;
        break;
    case 37:
        history_forward();
        prompt = false;
        break;
    case 22:
        setup_anchors();
        prompt = false;
        break;
    case 100:
        initialize_dynamics();
        reset_sliders();
        break;
    case 101:
        // The view window is selected before the material call further down, provided it exists
        // yet.
        if (view_window_ready()) select_view_window();
        // Clears smooth, cylinders, beads and points together, then sets cylinders and beads. With
        // mode 0x41 (smooth plus forces), masking leaves 0x40 and the result is 0x52, so the
        // forces stay on show.
        knot_drawing_mode = (knot_drawing_mode & ~style_bits) | 0x2 | 0x10;
        // While anaglyph drawing is on, the knot's material is left alone.
        if (!anaglyph_drawing) new_set_material_rgb("knot", 0.2, 0.5, 1.0, "", 4);
        reset_sliders();
        prompt = false;
        break;
    case 102:
        // Same masking as action 101, but with smooth tubes as the one style set: 0x52 becomes
        // 0x41, before without_hidden_4d_bit has its say.
        knot_drawing_mode = without_hidden_4d_bit((knot_drawing_mode & ~style_bits) | 0x1);
        reset_sliders();
        prompt = false;
        break;
    case 114:
        fix_twist(0.0, 0);
        prompt = false;
        break;
    case 115:
        set_force_type(2, 1);
        set_collision_constraint("f", 1);
        reset_sliders();
        break;
    case 116:
        set_force_type(1, 1);
        set_collision_constraint("a", 1);
        zero_vel_acc_vectors();
        reset_sliders();
        break;
    case 117:
        rotate("identity", 0, 1);
        // The clipping was made for the old orientation, so it has to be redone after the rotation
        // is set to the identity.
        if (clip_plane_on) clip_plane_reclip();
        prompt = false;
        break;
    case 119:
        make_link_alternating();
        prompt = false;
        break;
    case 120:
        zero_vel_acc_vectors();
        par_dirty = 1;
        break;
    case 121:
        // Despite the "untran" label this takes back the rotation as well as the three
        // translations.
        par_xtrans = par_ytrans = par_ztrans = 0;
        rotate("identity", 0, 1);
        if (clip_plane_on) clip_plane_reclip();
        prompt = false;
        break;
    case 124:
        centre_link();
        prompt = false;
        break;
    case 125:
        if (window_button_actions.square_pixels) window_button_actions.square_pixels();
        reset_sliders();
        refresh_view_window();
        break;
    case 10:
        spin_or_suspend_knot_in_4d("spin", "", ' ', ' ', ' ', 0, 0, 0, 0, 0);
        break;
    case 11:
        cpanel_do_4d_movie();
        break;
    // Two-stage button. The first click zeroes the angles and applies them at once; a second click
    // with no other numbered action in between zeroes the increments instead, so the angles no
    // longer advance.
    case 12:
        // a second click in a row stops the movie's turning too
        if (last_specific_action == 12) {
            for (double& inc : cpanel_movie_theta_inc) inc = 0;
        } else {
            for (double& theta : cpanel_theta) theta = 0;
            // The zeroed angles are plain numbers until this call applies them.
            cpanel_do_4d_rotations();
            output_it("\n\n *** Click button again to reset `inc' sliders to zero.\n\n");
        }
        reset_sliders();
        break;
    case 118:
        // The first two factors are 1, so the sketch is scaled along the third axis alone, by the
        // flatten factor.
        scale_link(1, 1, sketching_flatten_factor, 0, "", 3);
        prompt = false;
        break;
    default:
        break;
    }
    if (prompt) output_it(program_prompt.c_str());
    // Reached on every path through the switch, so a forced autofit does not outlive the click.
    par_autofit_twist = autofit_on_entry;
    // Must stay below the switch: written any earlier, each click on 12 or 31 would look like a
    // repeat of itself.
    last_specific_action = id;
    // The actions do not all set par_dirty themselves, so check_for_dirt runs before the flag is
    // read.
    check_for_dirt();
    if (par_dirty) refresh_view_window();
}

// Runs the command for deleting beads down to the limit. The int is the button's id and is not
// used.
void gui_delete_beads(int) {
    static int presses = 0;
    // The counter is tested before it is raised, so presses 1 to 5 (values 0 to 4) print the
    // explanation and later ones print blank lines. The deletion itself runs either way.
    if (presses++ < 5) {
        output_it("\n\n**** This button is equivalent to `delete downto 0'.\n");
        output_it("     Minimum number of beads in any component is controlled by the `dbmin' slider (below the "
                  "button).\n");
    } else {
        output_it("\n\n");
    }
    char line[] = "del downto 0";
    run_line(line);
    if (par_auto_split_stuck_cylinders == 0)
        output_it("**** If knot seems stuck, try changing `stusplit' to a non-zero value (slider to the right).\n\n");
}

// ---- the Celtic knotting panel

namespace {
// The radio groups call back with an old value and a state pointer. The grid is redrawn from the
// globals, so both are dropped here.
void celtic_view_changed(int, int*) { refresh_celtic_grid(); }
// which comes from the button's id: 0 for the regular grid, 1 for the circular one.
void celtic_create_button(int which) { gui_celtic_grid_create2(which); }
}  // namespace

void add_sketch_celtic_knot_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    // The whole panel lives on bit 23 of the panel mask, the highest bit that all_panels covers.
    const int p = 1 << 23, h = slider_horizontal | slider_linear, b = default_button_colour;
    add_label(4, 275, 40, 10, "Celtic knotting", p);
    add_label(4, 263, 40, 10, "Show:", p);
    // Each field between the bars is one choice and stands for one bit of the variable, counted
    // from 0x1. The 1 before the variable lets several be on together; the symmetry group below
    // passes 0 and allows one at a time.
    add_radio_button2(4, 226.6, 5, 36.4, 1, &show_grids,
                      " primary grid| secondary grid| tertiary grid| breaklines| knot path centreline| knot "
                      "interlace| nugatory xings",
                      celtic_view_changed, p, 1);
    add_button(59, 250.6, 25, 10, nullptr, celtic_knot_action, 7, "diagram", "diagram", b, b, p);
    add_radio_button2(88, 250.6, 7, 7, 1, &auto_complete_knot_diagram, " auto", nullptr, p, 1);
    add_label(59, 240.6, 40, 10, "Clear breaklines:", p);
    add_button(59, 230.6, 13, 10, nullptr, celtic_knot_action, 3, "all", "all", b, b, p);
    add_button(76, 230.6, 13, 10, nullptr, celtic_knot_action, 1, "prim", "prim", b, b, p);
    add_button(93, 230.6, 13, 10, nullptr, celtic_knot_action, 2, "sec", "sec", b, b, p);
    add_label(117, 259.6, 40, 10, "Apply symmetry:", p);
    add_radio_button2(117, 238.8, 5, 20.8, 0, &celtic_symmetry, " left/right| top/bottom| C4| D4", celtic_view_changed,
                      p, 1);
    add_label(4, 210.3, 30, 10, "Regular grid", p);
    add_radio_button2(51.18, 210.3, 8, 8, 1, &gui_celtic_grid_autocreate, " auto create", nullptr, p, 1);
    add_button(33, 210.3, 16.18, 10, nullptr, celtic_create_button, 0, "create", "create", b, b, p);
    // A slider takes a double pointer and an int pointer, one of them null. The column and row
    // counts use the int slot; innerR and incrR further down use the double slot.
    add_slider(h, nullptr, &primary_grid_ncols, " ncols", gui_celtic_grid_create, p, 4, 198.3, 10, 74, 1, 6);
    add_slider(h, nullptr, &primary_grid_nrows, " nrows", gui_celtic_grid_create, p, 82, 198.3, 10, 74, 1, 6);
    add_label(4, 184.3, 30, 10, "Circular grid", p);
    add_radio_button2(51.18, 184.3, 8, 8, 1, &gui_celtic_grid_autocreate_circ, " auto create", nullptr, p, 1);
    add_button(33, 184.3, 16.18, 10, nullptr, celtic_create_button, 1, "create", "create", b, b, p);
    add_slider(h, nullptr, &primary_grid_ncircum, " ncircum", gui_celtic_grid_create_circ, p, 4, 172.3, 10, 74, 3, 6);
    add_slider(h, nullptr, &primary_grid_nrad, " nradial", gui_celtic_grid_create_circ, p, 82, 172.3, 10, 74, 1, 6);
    add_slider(h, &primary_grid_innerR, nullptr, " innerR", gui_celtic_grid_create_circ, p, 4, 160.3, 10, 74, 1, 2);
    add_slider(h, &incrR, nullptr, " incrR", gui_celtic_grid_create_circ, p, 82, 160.3, 10, 74, 1, 2);
    add_button(4, 64.3, 48, 10, nullptr, celtic_knot_action, 9, "copy to arena", "copy to arena", b, b, p);
    add_label(4, 52.5, 60, 10, "After copying to arena:", p);
    add_radio_button2(4, 34.5, 30, 18, 1, &celtic_copy_actions, " sradius = 0.3| scale 2| ago 15", nullptr, p, 1);
}

// ---- the drawing styles and sizes of the Main panel

void set_knot_drawing_mode_from_panel(int oldValue, int* state) {
    // state points at the drawing mode with the click already applied, so whatever is cleared here
    // is written back to the mode itself.
    int& mode = *state;
    // Bits that are on now and were off before, that is, the style just clicked. It decides which
    // of two rivals wins: from 0x11 (smooth, beads) a click on cylinders gives 0x13, turned_on is
    // 0x2, smooth is cleared and 0x12 remains. Switching a style off leaves this 0, and no other
    // bit is touched.
    const int turned_on = mode & ~oldValue;
    // Beads and points exclude each other in the same manner. The test is separate from the tube
    // styles because one of each kind may be on together.
    if (turned_on & 0x10) mode &= ~0x20;
    else if (turned_on & 0x20) mode &= ~0x10;
    // the four tube styles exclude one another
    if (turned_on & 0x8) mode &= ~(0x1 | 0x2 | 0x4);
    else if (turned_on & 0x2) mode &= ~(0x1 | 0x4 | 0x8);
    else if (turned_on & 0x1) mode &= ~(0x2 | 0x4 | 0x8);
    else if (turned_on & 0x4) mode &= ~(0x1 | 0x2 | 0x8);
    mode = without_hidden_4d_bit(mode);
    // Compared after the corrections, so a click that ends up changing nothing costs no redraw.
    if (mode != oldValue) refresh_view_window();
}

// id is an index into names. An id outside 0 to 7 chooses no drawing functions but still resets
// the break-up hook and marks the picture dirty.
void set_drawing_from_panel(int id) {
    static const char* const names[] = {"normal", "spectrum", "flat", "broke", "sbroke", "skipping", "anorm", "hflat"};
    // Set ahead of set_drawing_functions, so that the choice of style has the last word on this
    // hook.
    pfun_break_up_stuff = break_up_stuff;
    if (id >= 0 && id < 8) set_drawing_functions(names[id]);
    if (id == 5)
        output_it("Use parameters i, j, and k with the                constraint that i + j + k > 0.\n");
    // Marks the picture as out of date and leaves the redraw to whoever next checks the flag.
    par_dirty = 1;
}

// Callback of the ncur and nseg sliders on Main. It limits the values before anything is drawn
// with them: ncur to at least 1, nseg to between 2 and max_par_nseg.
void make_settings_sane() {
    if (par_ncur < 1) par_ncur = 1;
    if (par_nseg > max_par_nseg) par_nseg = max_par_nseg;
    // The floor of 2 is applied after the ceiling, so it holds whatever max_par_nseg is.
    if (par_nseg < 2) par_nseg = 2;
    redisplay_view_window();
}

// ---- the Surf panel's per-component feature sets

BBFeatureSet** bbFeature = nullptr;
// One entry per feature set, sorted by component name. Like bbFeature it stays null until the Surf
// panel is built, and updateBBFeatureSets returns at once until then.
PCSetEntry** pcSet = nullptr;

// The array sorted holds pointers, so qsort passes pointers to PCSetEntry pointers and each
// argument needs one more dereference before the name can be read. The comparison is strcmp's: by
// byte, so capitals come before small letters.
int pcSetCompare(const void* a, const void* b) {
    return strcmp((*static_cast<PCSetEntry* const*>(a))->name, (*static_cast<PCSetEntry* const*>(b))->name);
}

namespace {
// binds a slider to a double or an int of a component record
void bind_slider(PanelObject* o, double* value) {
    if (!o) return;
    auto* s = static_cast<SliderObject*>(o->record);
    // The slider edits the component's own field from here on. The pointer stays good until the
    // component records move, which is why updateBBFeatureSets is registered for that event.
    s->value = value;
    s->int_value = nullptr;
    s->owns_value = 0;
}
// A slider works on a double, so for an int field it uses its own_value as working copy and keeps
// int_value as the link to the record. The copy is filled from the record at once; otherwise the
// slider would show the value of the component it was bound to before.
void bind_slider(PanelObject* o, int* value) {
    if (!o) return;
    auto* s = static_cast<SliderObject*>(o->record);
    s->value = &s->own_value;
    s->owns_value = 1;
    s->int_value = value;
    s->own_value = *value;
}
// the record a set edits when the component records are fewer than the sets (only before the first knot)
FilamentC spare_component_records[feature_set_count];
// the sets' sliders point into the component records: they follow them when the records move
const bool follows_moved_records = component_records_moved.add(updateBBFeatureSets);
}  // namespace

// Matches feature sets to components in order of name. It writes a name and index into each entry,
// sorts the entries, and then gives set j the label and the record of the component in place j.
// Say component 0 is "trefoil", 1 has no name and 2 is "blue", with no others: the sets then read
// "blue   (2)", "trefoil   (0)", "component #1", "component #3" and so on.
void updateBBFeatureSets() {
    if (!bbFeature || !pcSet) return;
    // The record array is taken to hold max_number_components + 2 entries. Zero when there is no
    // array, which sends every set to the spare records.
    const int records = links ? max_number_components + 2 : 0;
    for (int i = 0; i < feature_set_count; i++) {
        // A name is read only for a component that is in use and has a record; the others count as
        // unnamed.
        const char* name = i < number_of_components && i < records ? links[i].name : "";
        if (name[0]) snprintf(pcSet[i]->name, sizeof pcSet[i]->name, "%s", name);
        else snprintf(pcSet[i]->name, sizeof pcSet[i]->name, "zzzz #%03d", i);
        // Written afresh on each call, because the previous sort left the entries in another
        // order. After the sort it is the one link from an entry back to its component.
        pcSet[i]->index = i;
    }
    qsort(pcSet, feature_set_count, sizeof *pcSet, pcSetCompare);
    for (int j = 0; j < feature_set_count; j++) {
        BBFeatureSet* set = bbFeature[j];
        const int c = pcSet[j]->index;
        // The prefix is an ordering device and is not shown: such an entry gets a plain number.
        // Real names are cut to 22 characters, followed by the component's number.
        if (strncmp(pcSet[j]->name, "zzzz", 4) == 0) snprintf(set->text, sizeof set->text, "component #%d", c);
        else snprintf(set->text, sizeof set->text, "%.22s   (%d)", pcSet[j]->name, c);
        if (set->label) {
            auto* b = static_cast<ButtonObject*>(set->label->record);
            // The label keeps a pointer to the set's own text buffer, so a set must live as long
            // as its label. The new text may have another width, hence the request to measure it
            // again.
            b->high_label = b->low_label = set->text;
            set->label->measure_label = 1;
        }
        // A reference, not a copy: the four sliders bound below must point into the real record,
        // or into a spare one that exists for the whole run.
        FilamentC& record = c < records ? links[c] : spare_component_records[c];
        bind_slider(set->cyl_rad, &record.cyl_rad);
        bind_slider(set->twist, &record.twist);
        bind_slider(set->ncur, &record.ncur);
        bind_slider(set->nseg, &record.nseg);
    }
    // The sliders now point at other values, so their positions are brought up to date.
    reset_sliders();
}

// Turns 0, 1 and 2 into the subpanel bits 1, 2 and 4, which stand for Basic, Advanced and More.
// The 8 is the Surf panel's bit.
void set_surf_subpanel(int n) { set_control_panel_subpanel(8, 1 << n); }

void refresh_view_window_surf_advanced() {
    par_dirty = 1;
    refresh_view_window();
}

// id 1 switches the three per-component settings on together and has no way of switching them off;
// the printed hint sends the user to the reset button for that. id 2 selects flat drawing through
// the command line.
void enable_disable_advanced(int id) {
    if (id == 1) {
        par_individual_twist = per_component_ncur_nseg = multi_cylinder_radius = 1;
        output_it("\n\n *** per-component settings enabled\n    click `reset' button to disable\n");
    } else if (id == 2) {
        run_line("draw flat");
    }
    par_dirty = 1;
    refresh_view_window();
}

// Per-component counterpart of make_settings_sane, with the same limits applied in the same order.
// Without component records the loop runs zero times and just the redraw remains.
void make_settings_sane2() {
    const int records = links ? max_number_components + 2 : 0;
    for (int c = 0; c < 7 && c < records; c++) {
        FilamentC& r = links[c];
        if (r.ncur < 1) r.ncur = 1;
        if (r.nseg > max_par_nseg) r.nseg = max_par_nseg;
        if (r.nseg < 2) r.nseg = 2;
    }
    par_dirty = 1;
    refresh_view_window();
}

// ---- the Dyna panel

int close_too_small_warned = 0;

// Reports when max-dr crosses the limit set by close, in either direction, and not on each slider
// movement. With close at 0.2 the limit is 0.199: dragging max-dr from 0.15 to 0.2 brings one
// complaint, going on to 0.3 brings none, and going back to 0.15 brings the all-clear.
void warn_about_close_too_small() {
    // 1 is the first choice of the collision radio group, "Collide". No comparison is made then,
    // and the remembered state stays as it was.
    if (collision_constraint == 1) return;
    // The factor makes the complaint come slightly before max-dr reaches close itself.
    const double c = 0.995 * par_close, m = par_max_mag_dr;
    if (m > c && !close_too_small_warned)
        complain("!Nodarium cannot maintain knot type during relaxation if max-dr >= close");
    if (m <= c && close_too_small_warned)
        output_it("\n *** relationship between max-dr and close is now satisfactory\n");
    // Remembers which side of the limit the values are on; the two tests above rely on it to speak
    // once per crossing.
    close_too_small_warned = m > c;
}

// State 1 is the first field of the force group, "Undamped". The note is skipped when the velocity
// dependent force is already on.
void handleUDO(int, int* state) {
    if (*state != 1 || par_velocity_dependant_force) return;
    output_it("\n\n*** NOTE ***\nUndamped dynamics is intended for use when the velocity\ndependent force is turned on. "
              "Go to the Dyna panel and check\nthe `velfo' box or type the following into the Command Window:\n"
              "  velforce = on\n");
    // The note is printed outside take_specific_action, so the prompt has to be put back here.
    output_it(program_prompt.c_str());
}

// ---- the Sketch panel

void sketch_button_action(int id) {
    static const char* const axes[] = {"x", "y", "z"};
    static const char* const planes[] = {"x", "y", "z", "r"};
    if (id >= 0 && id < 6) rotate_about(axes[id % 3], id < 3 ? 90.0 : -90.0, 0, "", 2);
    else if (id >= 6 && id < 10) reflect_link(planes[id - 6], 0, "", 1);
    refresh_view_window();
}

// ---- the Tangle Calculator panel

int tc_N_tangle = 1;

namespace {
// The button's id is the character itself, so one callback serves all the calculator's keys.
void tcalc_key(int c) { set_interactive_tangle_value(char(c)); }
}  // namespace

// Adds one button per character of keys, from left to right, dx apart. An empty string adds none.
void add_tcalc_row(double x, double y, double dx, double w, double h, const char* keys) {
    for (const char* k = keys; *k; ++k, x += dx) {
        char label[8];
        snprintf(label, sizeof label, " %c ", *k);
        // The cast through unsigned char keeps the id from going negative where plain char is
        // signed; tcalc_key turns it back into a char.
        add_button(x, y, w, h, nullptr, tcalc_key, static_cast<unsigned char>(*k), label, label, default_button_colour,
                   default_button_colour, 0x4000);
    }
}

// Adds a key for each basic polyhedron, labelled with its letter. The table is initialised first,
// because both the count and the letters are read from it.
void add_tcalc_row2(double x, double y, double dx, double w, double h) {
    init_basic_polyhedra();
    for (int i = 0; i < number_of_basic_polyhedra; i++) {
        const char letter = basicPolyhedron[i].letter;
        // 'S' and 'c' already have keys in the "NDcS" row above. The continue also skips the step
        // in x, so no gap is left in the row.
        if (letter == 'S' || letter == 'c') continue;
        const char label[2] = {letter, 0};
        add_button(x, y, w, h, nullptr, tcalc_key, static_cast<unsigned char>(letter), label, label,
                   default_button_colour, default_button_colour, 0x4000);
        x += dx;
    }
}

// 0 leads back to the Tangle Calculator; 1, 2 and 3 open the solver panel's subpanels 2, 4 and 8.
// Together those make the mask 0xe that the back and forward buttons are given.
void set_Vexilon_subpanel(int n) {
    if (n == 0) set_control_panel_subpanel(0x4000, 1);
    else set_control_panel_subpanel(0x200, 1 << n);
}

void Ntangle_create(int) {
    // The calculator's parameters are set up before the tangle is built from them.
    init_tc_parameters();
    construct_N_tangle(tc_N_tangle);
    refresh_view_window();
}

// ---- the Comp panel

namespace {
// clicks of the command buttons in this run: the first five say which line they stand for
int comp_clicks = 0;
}  // namespace

// id is an index into lines, so the order of that table must agree with the ids given in
// build_comp_panel. Entry 9 has no command: it belongs to the "preferences..." button on Main and
// is handled before the table is read, which keeps the null out of the printing and out of
// run_line.
void comp_panel_compute(int id) {
    // Entry 12, "alex -1", serves the determinant button: the Alexander polynomial at -1 equals
    // the knot's determinant up to sign.
    static const char* const lines[] = {"writhe", "homfly", "alex",  "lnknum", "length", "angle", "thick",
                                        "energy", "dowker", nullptr, "acn",    "abn",    "alex -1"};
    if (id == 9) {
        // the path goes to the opener as one argument: a quote or a blank in it stays part of the path
        if (preferences_folder) www("file", (std::string(preferences_folder) + "/nodariumrc.nds").c_str(), 2);
        return;
    }
    // Stands ahead of the click counter, so a stray id neither reads past the table nor uses up
    // one of the five explanations.
    if (id < 0 || id > 12) return;
    if (comp_clicks++ <= 4) {
        output_it("\n\n\nClicking that button is equivalent to entering `%s' into the Command Window\n\n", lines[id]);
    }
    run_line(lines[id]);
}

// The radio group stores one bit per choice (1, 2, 4, 8), while xing_projection2 holds the plain
// index 0 to 3. The printed sentence is put together in pieces: its start, the direction from the
// switch, and its end after it.
void xing_comp_button_callback(int, int* state) {
    output_it("\n\n *** crossing (xing) projection set to ");
    output_it(*state == 8 ? "a perspective projection in the " : "an orthogonal projection in the ");
    switch (*state) {
    case 1:
        output_it("x direction (to the yz plane)");
        xing_projection2 = 0;
        break;
    case 2:
        output_it("y direction (to the zx plane)");
        xing_projection2 = 1;
        break;
    case 4:
        output_it("z direction (to the xy plane)");
        xing_projection2 = 2;
        break;
    case 8:
        output_it("view direction (to the camera view plane)");
        xing_projection2 = 3;
        break;
    // Any other state leaves the projection in use unchanged.
    default:
        break;
    }
    output_it(".\n     This is used for gauss, dowker, writhe, lnknum, and all polynomial calculations.\n");
}

// ---- the builders (panel units: 160 wide, origin lower left; the tabs' lower row is at 288.4)

namespace {
// Each panel is one bit, so a widget can be on several panels at once: main_and_cat is 0x1
// together with 0x10000, and all_panels has the lower 24 bits set.
constexpr int all_panels = 0xffffff, main_panel = 0x1, main_and_cat = 0x10001, sketch_panel = 0x4, surf_panel = 0x8,
              tsolve_panel = 0x200, demob_panel = 0x800, dyna_panel = 0x1000, tcalc_panel = 0x4000,
              comp_panel = 0x400000;
constexpr int hslider = slider_horizontal, roller = slider_horizontal | slider_roller;
// the "go" button's colour, packed with red in the low byte: a dark green
constexpr int go_button_colour = int(0xff007a00u);

// Short form for the common button: 10 units high, the same label and colour in both states, no
// state variable. A subpanel of -1 has all bits set and so matches every subpanel.
PanelObject* button(double x, double y, double w, const char* label, void (*callback)(int), int id, int panel,
                    int subpanel = 1) {
    const int c = default_button_colour;
    return add_button2(x, y, w, 10, nullptr, callback, id, label, label, c, c, panel, subpanel);
}
void exit_button(int value) {
    if (window_button_actions.exit) window_button_actions.exit(value);
}
void tutorial_button(int which) {
    if (window_button_actions.tutorial) window_button_actions.tutorial(which);
}
// Adapter that lets a radio group use the plain redraw as its callback.
void refresh_view(int, int*) { refresh_view_window(); }

// the relaxation's run block, its top at y: on Main and Cat, and on Dyna
void add_run_block(int p, double y) {
    // The button follows running_simulation, so it changes its look with the run. The id handed to
    // relax_knot_N is kept below 2147483647, the largest 32-bit int.
    add_button(4, y - 10, 24, 10, &running_simulation, relax_knot_N, 2000000000, "go 0", "go", go_button_colour,
               go_button_colour, p);
    button(30, y - 10, 12, "A", take_specific_action, 115, p);
    button(44, y - 10, 12, "B", take_specific_action, 116, p);
    button(58, y - 10, 18, "Init", take_specific_action, 100, p);
    button(78, y - 10, 18, "zero", take_specific_action, 120, p);
    button(132, y - 10, 24, "dbeads", gui_delete_beads, 0, p);
    add_radio_button2(4, y - 30, 40, 18, 0, &type_of_force, " Undamped| Damped | Other", handleUDO, p, 1);
    add_radio_button2(50, y - 30, 46, 18, 0, &collision_constraint, " Collide| Other | No Collide", nullptr, p, 1);
    // Set just before the slider with the slider_power mapping is added, as that is the slider it
    // is meant for.
    power_slider_power = 2;
    add_slider(hslider | slider_power, nullptr, &par_dstep, " dstep", redisplay_view_window, p, 4, y - 42, 10, 152, 1,
               102);
    add_slider(hslider | slider_linear, nullptr, &par_auto_split_stuck_cylinders, " stusplit", nullptr, p, 4, y - 53, 10,
               74, 0, 60);
    // The block ends 64 units below y. Started at 73 on Main it reaches down to 9;
    // build_dynamics_panel counts on the same depth when it goes on below.
    add_slider(hslider | slider_linear, nullptr, &par_dbmin, " dbmin", nullptr, p, 82, y - 53, 10, 74, 3, 8);
    add_slider(hslider | slider_linear, nullptr, &par_delete_bead_fail_limit, " dbfail", nullptr, p, 4, y - 64, 10, 74,
               10, 102);
}

void build_main_panel() {
    constexpr double e = 2.718281828459045;
    // One margin e is used above the row, at its right edge and between its buttons. The row
    // therefore starts at about 275.65, with exit at 139.28, help at 118.56, reset at 97.85 and
    // undo at 77.13.
    const double top = 288.37 - e - 10;
    // the top row, right-aligned; on the tangle solver back and forward take undo's place
    const double exit_x = 160 - e - 18, help_x = exit_x - e - 18, reset_x = help_x - e - 18, undo_x = reset_x - e - 18;
    // The two buttons are kept in globals so that their active flag can be changed later. They are
    // made for the solver's subpanels 2, 4 and 8.
    history_pobj_back = button(undo_x - e - 18, top, 18, "back", take_specific_action, 36, tsolve_panel, 0xe);
    history_pobj_forward = button(undo_x, top, 18, "forward", take_specific_action, 37, tsolve_panel, 0xe);
    // Both start out inactive. The pointer is tested because the button may not have been made.
    if (history_pobj_back) history_pobj_back->active = 0;
    if (history_pobj_forward) history_pobj_forward->active = 0;
    // The solver panel is masked out since "forward" has this very place there.
    button(undo_x, top, 18, "undo", take_specific_action, 33, all_panels & ~tsolve_panel, -1);
    button(reset_x, top, 18, "reset", take_specific_action, 13, all_panels, -1);
    button(help_x, top, 18, "help", take_specific_action, 34, all_panels, -1);
    add_button2(exit_x, top, 18, 10, &main_looping, exit_button, 0, "exit", "exit", default_button_colour,
                default_button_colour, all_panels, -1);
    add_slider2(roller | slider_log, &bgiscale, nullptr, " scale", redisplay_view_window, demob_panel, 2, 4, 263, 10,
                152, 0.1, 10);
    button(4, top, 48, "preferences...", comp_panel_compute, 9, main_panel);

    add_label(4, 264, 40, 10, "Knot catalogues", main_and_cat);
    button(4, 252, 16, "All", take_specific_action, 3, main_and_cat);
    for (int k = 0; k < 4; k++) {
        const char label[2] = {char('1' + k), 0};
        // Labels "1" to "4" with ids 4 to 7, which take_specific_action turns into catalogue parts
        // 1 to 4.
        button(22 + 14 * k, 252, 12, label, take_specific_action, 4 + k, main_and_cat);
    }
    button(80, 252, 24, "spec coll", take_specific_action, 8, main_panel);
    button(108, 252, 22, "Torus", take_specific_action, 31, main_panel);
    button(132, 252, 24, "RTor", take_specific_action, 32, main_panel);
    add_label(4, 240, 40, 10, "Load link randomly", main_and_cat);
    add_label(60, 240, 40, 10, "Load link from zoo", main_and_cat);
    add_radio_button2(112, 241, 44, 8, 1, &zoo_show_labels, " show labels ", nullptr, main_and_cat, 1);
    button(4, 228, 22, "Rand", take_specific_action, 14, main_and_cat);
    for (int k = 0; k < 6; k++) {
        const char label[2] = {char('A' + k), 0};
        // Labels "A" to "F" with ids 25 to 30, one page of 64 links each.
        button(60 + 14 * k, 228, 12, label, take_specific_action, 25 + k, main_and_cat);
    }

    add_label(4, 216, 30, 10, "Display", main_panel);
    add_label(82, 216, 30, 10, "show", main_panel);
    add_radio_button2(4, 166, 50, 48, 1, &knot_drawing_mode,
                      " smooth| cylinders| Vcylinders| lines| beads| points| forces| clusters",
                      set_knot_drawing_mode_from_panel, main_panel, 1);
    add_radio_button2(82, 136, 60, 78, 1, &special_mode,
                      " labels| axes| grid| orientation| xings| tholders| energy| euler| acn| rog| sphere| backdrop| "
                      "scenery",
                      set_special_mode_from_panel, main_panel, 1);
    button(4, 154, 37, "beads & cyls", take_specific_action, 101, main_panel);
    button(43, 154, 37, "smooth tubes", take_specific_action, 102, main_panel);
    button(4, 143, 24, "twfix", take_specific_action, 114, main_panel);
    button(30, 143, 24, "untran", take_specific_action, 121, main_panel);
    button(56, 143, 24, "centre", take_specific_action, 124, main_panel);
    const char* const functions[] = {"norm", "flat", "spect", "hflat"};
    // Indexes into the name table of set_drawing_from_panel. They are out of sequence because the
    // buttons show flat ahead of spectrum.
    const int function_ids[] = {0, 2, 1, 7};
    // Steps of 19.5 with a width of 17.5 leave gaps of 2; the last button ends at 80, just short
    // of the right-hand column at 82.
    for (int k = 0; k < 4; k++) button(4 + 19.5 * k, 132, 17.5, functions[k], set_drawing_from_panel, function_ids[k], main_panel);

    struct Size {
        const char* label;
        // One of value and int_value is set and the other null, which tells the slider which type
        // it edits.
        double* value;
        int* int_value;
        int mapping;
        double low, high;
        void (*callback)();
    };
    const Size sizes[] = {
        {" vscale", &par_vscale, nullptr, slider_log, 0.1, 2, redisplay_view_window},
        {" bradius", &par_bradius, nullptr, slider_log, 0.1, 0.9, redisplay_view_window},
        {" sradius", &par_sradius, nullptr, slider_log, 0.1, 0.9, redisplay_view_window},
        {" cradius", &par_cradius, nullptr, slider_log, 0.1, 0.9, redisplay_view_window},
        {" ncur", nullptr, &par_ncur, slider_linear, 1, 10, make_settings_sane},
        {" nseg", nullptr, &par_nseg, slider_linear, 3, 12, make_settings_sane},
        {" fscale", &par_force_scale, nullptr, slider_log, 1, 5000, redisplay_view_window},
        {" ascale", &par_arrow_scale, nullptr, slider_log, 0.001, 0.05, redisplay_view_window},
    };
    // Fills two columns row by row: even k goes left and odd k right, with a new line every second
    // entry. nseg, k = 5, lands at x 82 and y 119 - 22 = 97.
    for (int k = 0; k < 8; k++) {
        const Size& s = sizes[k];
        add_slider(roller | s.mapping, s.value, s.int_value, s.label, s.callback, main_panel, k % 2 ? 82 : 4,
                   119 - 11 * (k / 2), 10, 74, s.low, s.high);
    }
    add_label(4, 74, 30, 10, "Dynamics", main_and_cat);
    add_run_block(main_and_cat, 73);
}

void build_dynamics_panel() {
    const int p = dyna_panel;
    add_label(4, 276, 30, 10, "Dynamics", p);
    struct Force {
        const char* box;  // null: a second slider of the force above
        // The int the check box switches; null in the rows that have no box.
        int* on;
        const char* label;
        // The anchors row has neither label nor value, and the loop puts buttons in the slider's
        // place there.
        double* value;
        int mapping;
        double low, high;
    };
    const Force forces[] = {
        {" elec ", &par_elec_force, " charge", &par_charge, slider_log, 0.13, 30},
        {nullptr, nullptr, " power", &par_electric_force_power, slider_linear, 1, 6},
        {" mech ", &par_mech_force, " hooke", &par_hooke, slider_log, 0.066, 30},
        {" amech", &par_alt_mech_force, " spring", &par_spring_length, slider_linear, 0, 4},
        {nullptr, nullptr, " amfpower", &par_alt_mech_force_power, slider_linear, 0.4, 5},
        {" velfo ", &par_velocity_dependant_force, " velmag", &par_velocity_dependant_force_magnitude, slider_linear, 0,
         0.8},
        {" grav ", &par_gravity, " grastr", &par_gravity_strength, slider_log, 0.005, 1},
        {" anch ", &par_anchor, nullptr, nullptr, 0, 0, 0},
        {" ancauto", &par_anchors_auto_set, " ancmag", &par_anchors_magnitude, slider_log, 0.01, 3},
        {" therm", &par_thermal_force, " thfstr", &par_thermal_force_strength, slider_log, 0.005, 1},
        {" tanf", &par_tangent_force, " tanmag", &par_tangent_force_magnitude, slider_log, 0.005, 9},
        {" drag", &par_drag, " dragmag", &par_drag_magnitude, slider_log, 0.2, 15},
    };
    // The sliders start right of the check boxes so that the longest box label, " ancauto", ends before
    // their frames in each of the panel's fonts at the narrowest width it is picked for (21.7 units in
    // Helvetica 18 at 517 pixels, from x 12); they end at 156 as the panel's other sliders do.
    constexpr double row_x = 34, slider_length = 122;
    double y = 263;
    // Each entry takes one line of 11 units, with or without a box. The twelve entries bring y
    // from 263 down to 131, and what follows is placed from that, so adding a force moves the rest
    // of the panel down.
    for (const Force& f : forces) {
        if (f.box) add_radio_button2(4, y + 1, row_x - 4, 8, 1, f.on, f.box, nullptr, p, 1);
        if (f.label) {
            add_slider(hslider | f.mapping, f.value, nullptr, f.label, redisplay_view_window, p, row_x, y, 10,
                       slider_length, f.low, f.high);
        } else {
            // the anchors row
            button(row_x, y, 18, "anch", take_specific_action, 22, p);
            add_label(row_x + 20, y, 30, 10, "set anchors", p);
            add_button(row_x + 55, y, 18, 10, &anchors_shown, take_specific_action, 23, "Hide", "Show",
                       default_button_colour, default_button_colour, p);
        }
        y -= 11;
    }
    // With run_top at 133 the block reaches down to 69. The 75 below is its depth of 64 plus one
    // line of 11, which puts max-dr at 58, close at 47 and tinc at 36.
    const double run_top = y + 2;
    add_run_block(p, run_top);
    y = run_top - 75;
    // max-dr and close share one callback, since moving either can carry the pair across the
    // limit.
    add_slider(roller | slider_log, &par_max_mag_dr, nullptr, " max-dr", warn_about_close_too_small, p, 4, y, 10, 152,
               0.01, 2);
    add_slider(roller | slider_log, &par_close, nullptr, " close", warn_about_close_too_small, p, 4, y - 11, 10, 152,
               0.01, 2);
    add_slider(hslider | slider_log, &par_time_increment, nullptr, " tinc", redisplay_view_window, p, 4, y - 22, 10,
               152, 0.13, 30);
}

void build_sketch_panel() {
    const int p = sketch_panel;
    add_label(4, 276, 30, 10, "Sketch", p);
    // The lambdas capture nothing and so convert to the plain function pointer a button wants;
    // they drop the id these calls have no use for.
    button(4, 263, 36, "Delete all", [](int) { sketching_delete_all(); }, 0, p);
    button(42, 263, 36, "Delete last", [](int) { undo_last_bead_drawn(); }, 0, p);
    button(80, 263, 36, "Finish", [](int) { sketch_knot_finish(); }, 0, p);
    add_label(4, 250, 60, 10, "Rotate about (degrees)...", p);
    const char* const turns[] = {"x 90", "y 90", "z 90", "x -90", "y -90", "z -90"};
    const int c = default_button_colour;
    // k is the action id: 0 to 5 here and 6 + k in the reflect row, the two ranges
    // sketch_button_action separates. The order of the labels has to follow its tables.
    for (int k = 0; k < 6; k++)
        add_button(4 + 25 * k, 238, 23, 10, nullptr, sketch_button_action, k, turns[k], " ", c, c, p);
    add_label(4, 225, 30, 10, "Reflect ...", p);
    const char* const mirrors[] = {"x", "y", "z", "random"};
    for (int k = 0; k < 4; k++)
        add_button(4 + 25 * k, 213, k == 3 ? 36 : 23, 10, nullptr, sketch_button_action, 6 + k, mirrors[k], " ", c, c, p);
    add_slider(hslider | slider_log, &par_vscale, nullptr, " scale", redisplay_view_window, p, 4, 200, 10, 152, 0.1, 2);
    add_slider(hslider | slider_linear, &par_xtrans, nullptr, " trx", redisplay_view_window, p, 4, 189, 10, 152, -14, 14);
    add_slider(hslider | slider_linear, &par_ytrans, nullptr, " try", redisplay_view_window, p, 4, 178, 10, 152, -14, 14);
    add_slider(hslider | slider_log, &par_alpha, nullptr, " alpha", nullptr, p, 4, 167, 10, 152, 0.3, 2);
    add_slider(hslider | slider_linear, nullptr, &sketchingThresholdDistance, " threshold", nullptr, p, 4, 156, 10, 152,
               4, 80);
    add_label(4, 143, 60, 10, "Complete this component as...", p);
    // The id tells the shared callback how to end the component: 0 for open, 1 for closed.
    button(4, 131, 36, "open", make_link_component_while_sketching, 0, p);
    button(42, 131, 36, "closed", make_link_component_while_sketching, 1, p);
    button(80, 131, 36, "hide toggle", [](int) { hideUnhideSketching(); }, 0, p);
    button(4, 119, 37, "smooth tubes", take_specific_action, 102, p);
    button(43, 119, 37, "beads & cyls", take_specific_action, 101, p);
    add_label(4, 106, 40, 10, "After sketching...", p);
    add_radio_button2(4, 96, 60, 8, 1, &par_centre_link_after_sketching, " centre link", nullptr, p, 1);
    add_radio_button2(4, 86, 90, 8, 1, &enable_auto_splitting_after_sketching, " enable auto splitting", nullptr, p, 1);
    add_label(4, 72, 40, 10, "YouTube Tutorials", p);
    button(4, 60, 48, "basic sketching", tutorial_button, 0, p);
}

void build_surf_panel() {
    const int p = surf_panel;
    add_label(4, 276, 40, 10, "Surface properties", p);
    add_label(4, 264, 40, 10, "colouring mode:", p);
    add_label(4, 254, 40, 10, "smooth tubes", p);
    add_label(82, 254, 40, 10, "cylinders", p);
    add_radio_button2(4, 235, 40, 18, 0, &par_smooth_tubes_colouring_mode, " mat| auto| fancy", refresh_view, p, 1);
    add_radio_button2(82, 235, 40, 18, 0, &par_cylinder_colouring_mode, " mat| auto| fancy", refresh_view, p, 1);
    struct Row {
        const char* label;
        double* value;
        int* int_value;
        int mapping;
        double low, high;
    };
    const Row rows[] = {
        {" hstart", &par_hue_start, nullptr, slider_linear, 0, 360},
        {" hincr", &par_hue_incr, nullptr, slider_linear, -180, 180},
        {" satur", &par_saturation, nullptr, slider_linear, 0, 1},
        {" value", &par_value, nullptr, slider_linear, 0, 1},
        {" sradius", &par_sradius, nullptr, slider_log, 0.02, 2},
        {" cradius", &par_cradius, nullptr, slider_log, 0.02, 2},
        {" broff", &par_broken_offset, nullptr, slider_linear, -4, 6},
        {" vcn  ", nullptr, &par_vcyl_n, slider_linear, 0, 14},
        {" vcA  ", &par_vcyl_A, nullptr, slider_linear, -2, 2},
        {" vcphi", &par_vcyl_phi, nullptr, slider_linear, 0, 2 * M_PI},
        {" bezcpp", &par_bezier_control_point_placement, nullptr, slider_linear, 0, 1.5},
        {" twist", &par_twisting_angle, nullptr, slider_linear, -300, 300},
        {" fscale", &par_force_scale, nullptr, slider_log, 1, 2000},
        {" cluster", &par_cluster_radius, nullptr, slider_log, 0.02, 1.5},
    };
    double y = 224;
    // Fourteen rows, 10.5 apart, run from 224 down to 87.5 and stay clear of the buttons at the
    // foot of the panel.
    for (const Row& r : rows) {
        add_slider(hslider | r.mapping, r.value, r.int_value, r.label, refresh_view_window, p, 4, y, 10, 152, r.low,
                   r.high);
        y -= 10.5;
    }
    // the three arrow buttons share the lower left corner
    button(4, 4, 40, "--> Advanced", set_surf_subpanel, 1, p, 1);
    // Shares its place with two others, but each is on a subpanel of its own (1, 2 and 4), so one
    // shows at a time and leads on to the next: Basic, Advanced, More, Basic.
    button(4, 4, 40, "--> More", set_surf_subpanel, 2, p, 2);
    button(46, 4, 30, "enable", enable_disable_advanced, 1, p, 2);
    button(78, 4, 30, "draw flat", enable_disable_advanced, 2, p, 2);
    button(4, 4, 40, "--> Basic", set_surf_subpanel, 0, p, 4);

    // The sets must outlive this function, because the labels and sliders go on pointing into them
    // and updateBBFeatureSets uses both arrays again later.
    bbFeature = new BBFeatureSet*[feature_set_count];
    pcSet = new PCSetEntry*[feature_set_count];
    for (int i = 0; i < feature_set_count; i++) {
        bbFeature[i] = new BBFeatureSet;
        pcSet[i] = new PCSetEntry;
        BBFeatureSet& set = *bbFeature[i];
        // Seven sets fill a subpanel: the first seven go on Advanced (2), the rest on More (4).
        const int sub = i < 7 ? 2 : 4;
        // The modulo starts the second page at the top again: sets 0 and 7 are both at 258. Set 6
        // is at 42, and its lower sliders at 18 just clear the buttons, which end at 14.
        const double y0 = 258 - 36 * (i % 7);
        // The sliders need something valid to point at while they are made, so they begin on the
        // spare record of the same number.
        FilamentC& r = spare_component_records[i];
        // The blanks are a placeholder; the call at the end of the function replaces them with the
        // component's name or number.
        set.label = add_label(4, y0, 60, 10, "                            ", p, sub);
        set.cyl_rad = add_slider2(roller | slider_log, &r.cyl_rad, nullptr, " cyl-rad",
                                  refresh_view_window_surf_advanced, p, sub, 4, y0 - 12, 10, 74, 0.1, 0.9);
        set.twist = add_slider2(hslider | slider_linear, &r.twist, nullptr, " twist", refresh_view_window_surf_advanced,
                                p, sub, 82, y0 - 12, 10, 74, -55, 55);
        set.ncur = add_slider2(hslider | slider_linear, nullptr, &r.ncur, " ncur", make_settings_sane2, p, sub, 4,
                               y0 - 24, 10, 74, 1, 10);
        set.nseg = add_slider2(hslider | slider_linear, nullptr, &r.nseg, " nseg", make_settings_sane2, p, sub, 82,
                               y0 - 24, 10, 74, 3, 12);
    }
    // Has to come after the loop, because it walks through all entries of both arrays. It moves
    // the sliders from the spare records to the real ones, if there are any.
    updateBBFeatureSets();
}

void build_tcalc_panel() {
    const int p = tcalc_panel;
    init_tc_parameters();
    // the calculator's stack shows in a 75-unit square at the panel's lower right
    addArenaPortal("tcalc", 1, 0x4000, 80, 4, 75, 75);
    // Row and column steps are the key's size plus 4. Nine keys then end at 4 + 8 * 17.33 + 13.33
    // = 155.97, inside the right margin at 156.
    constexpr double w = 13.33, h = 8.24, row = 12.24, dx = 17.33;
    double y = 276;
    add_label(4, y, 40, 10, "Tangle Calculator", p);
    // each group: its label, then its rows of keys
    auto label = [&](const char* text) {
        // Captures y by reference and leaves it at the height of the first key row, so each call
        // is followed by a row at y. The first group has its label at 265 and its keys at 252.76.
        y -= 11;
        add_label(4, y, 60, 10, text, p);
        y -= row;
    };
    label("Primitive tangles");
    add_tcalc_row(4, y, dx, w, h, "123456789");
    y -= row;
    add_tcalc_row(4, y, dx, w, h, "0i?");
    add_slider(roller | slider_linear, nullptr, &tc_N_tangle, " N", nullptr, p, 56, y, 10, 64, -2, 2);
    button(122, y, 34, "<-- create", Ntangle_create, 0, p);
    label("Algebraic tangles");
    add_tcalc_row(4, y, dx, w, h, "$|");
    label("Unary operators (using tangle 0)");
    add_tcalc_row(4, y, dx, w, h, "r+-xyzZ@");
    label("Binary operators (using tangles 1 and 0)");
    add_tcalc_row(4, y, dx, w, h, "#*&");
    label("N-ary operators (N >= 2)");
    // Adding row back gives the height at which the group's label was just drawn, so "Misc" stands
    // on the same line.
    add_label(80, y + row, 30, 10, "Misc", p);
    add_tcalc_row(4, y, dx, w, h, "o");
    add_tcalc_row(80, y, dx, w, h, "`");
    label("Stack operators");
    add_tcalc_row(4, y, dx, w, h, "!~<>e");
    label("Embed in polyhedron and copy to arena");
    add_tcalc_row(4, y, dx, w, h, "NDcS");
    y -= row;
    // By now y is 88.84, above the portal's top edge at 79, so a long row of polyhedron keys does
    // not run into it.
    add_tcalc_row2(4, y, dx, w, h);
    // the settings, left of the portal
    add_label(4, 68, 40, 10, "Tangle sense", p);
    add_radio_button2(4, 52, 30, 16, 0, &tangle_sense, " math| bio", nullptr, p, 1);
    add_slider(hslider | slider_log, &par_tangle_a, nullptr, " tgspace", nullptr, p, 4, 37, 10, 74, 0.2, 3);
    add_slider(hslider | slider_linear, &par_tangle_1star_offset, nullptr, " tg1off", nullptr, p, 4, 26, 10, 74, -0.5,
               6);
    add_slider(hslider | slider_linear, &par_tangle_auto_split_value, nullptr, " tgvas", nullptr, p, 4, 15, 10, 74, 1,
               5);
    add_slider(hslider | slider_linear, &par_tangle_fuzz, nullptr, " tgfuzz ", nullptr, p, 4, 4, 10, 74, -0.01, 0.2);
    // These three belong to the solver panel, not to the calculator: -1 shows them on each of its
    // subpanels, and the ids 3, 2 and 1 lead to the subpanels 8, 4 and 2.
    button(4, 4, 48, "--> Vexilon-X", set_Vexilon_subpanel, 3, tsolve_panel, -1);
    button(56, 4, 48, "--> Vexilon-R", set_Vexilon_subpanel, 2, tsolve_panel, -1);
    button(108, 4, 48, "--> Vexilon-Dyna", set_Vexilon_subpanel, 1, tsolve_panel, -1);
}

void build_comp_panel() {
    const int p = comp_panel;
    add_label(4, 276, 30, 10, "Computations", p);
    add_label(4, 263, 40, 10, "Physical properties", p);
    const char* const physical[] = {"length", "angle", "thickness", "energy"};
    // Ids 4 to 7 are the entries length, angle, thick and energy in comp_panel_compute's table.
    for (int k = 0; k < 4; k++) button(4 + 24 * k, 251, 22, physical[k], comp_panel_compute, 4 + k, p);
    add_label(4, 238, 40, 10, "Topological invariants", p);
    button(4, 226, 48, "alexander poly", comp_panel_compute, 2, p);
    button(54, 226, 48, "HOMFLY poly", comp_panel_compute, 1, p);
    button(104, 226, 48, "linking number", comp_panel_compute, 3, p);
    button(4, 214, 48, "determinant", comp_panel_compute, 12, p);
    add_label(4, 201, 30, 10, "Other", p);
    const char* const other[] = {"writhe", "dowker", "acn", "abn"};
    // Ids in the order of the labels beside them. 9 is left out because it opens the preferences
    // and is no computation.
    const int other_ids[] = {0, 8, 10, 11};
    for (int k = 0; k < 4; k++) button(4 + 24 * k, 189, 22, other[k], comp_panel_compute, other_ids[k], p);
    add_label(110, 201, 30, 10, "Projection", p);
    // The group edits xing_projection, which holds the bit; its callback derives xing_projection2
    // from it.
    add_radio_button2(110, 165, 40, 32, 0, &xing_projection, " x| y| z| view", xing_comp_button_callback, p, 1);
}
}  // namespace
