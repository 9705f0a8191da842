// panel_definitions.h — the builders of the panels' widgets, each run on its panel's entry and making its
// widgets once per run, and the callbacks their widgets share: the numbered button actions, the drawing
// styles, the per-component feature sets of the Surf panel, the relaxation's run block, the sketch tools,
// the tangle calculator's keys and the Comp panel's measuring buttons.
#pragma once

// the state of the Dyna panel's anchors "Hide"/"Show" button: 1 while anchors are drawn
extern int anchors_shown;

void add_control_panel_objects();       // Main: the fourteen tabs
void add_dynamics_panel_objects();      // Dyna (and its shared block on Main)
void add_sketch_panel_objects();        // Sketch
void add_surf_panel_objects();          // Surf, before the camera widgets
void add_tcalc_panel_objects();         // TCalc and the tangle-solver pages: the calculator's portal
void add_4d_control_panel_objects();    // 4D
void add_lorenz_panel_objects();        // Lorenz
void add_export_panel_objects();        // Export
void add_comp_panel_objects();          // Comp
void add_cat_panel_objects();           // Cat
void add_cons_panel_objects();          // Cons
void add_sketch_celtic_knot_objects();  // Celtic knotting, after the Sketch panel's own

// the numbered button actions shared by many panels (3..8 catalogue loads, 13 reset, 33 undo, 101 beads and
// cylinders, 102 smooth tubes, ...); an unknown id does nothing, an id whose service is missing complains
void take_specific_action(int id);
// the drawing-style check boxes: the toolkit has toggled the bit already; the newest tube style and the
// newest of beads and points win
void set_knot_drawing_mode_from_panel(int oldValue, int* state);
// the drawing-function buttons: 0 normal, 1 spectrum, 2 flat, 3 broke, 4 sbroke, 5 skipping, 6 anorm, 7 hflat
void set_drawing_from_panel(int id);
// the ncur and nseg sliders: ncur at least 1, nseg 2 .. max_par_nseg, then the view is redisplayed
void make_settings_sane();

// ---- the Surf panel's per-component feature sets
constexpr int feature_set_count = 14;
struct PanelObject;
// one set: its label's text and the four sliders and the label bound to one component record
struct BBFeatureSet {
    char text[40] = "not set";
    PanelObject* cyl_rad = nullptr;
    PanelObject* ncur = nullptr;
    PanelObject* nseg = nullptr;
    PanelObject* twist = nullptr;
    PanelObject* label = nullptr;
};
// a component's sorting name and its record index
struct PCSetEntry {
    char name[40] = "";
    int index = 0;
};
// made when the Surf panel is built; null before, which leaves updateBBFeatureSets idle
extern BBFeatureSet** bbFeature;
extern PCSetEntry** pcSet;
// (updateBBFeatureSets, which rebinds the sets to the first components by name, is in control_panel.h)
// shows subpanel mask 1 << n of the Surf panel
void set_surf_subpanel(int n);
// "enable" (1) switches the per-component settings on, "draw flat" (2) runs `draw flat`
void enable_disable_advanced(int id);
// sets par_dirty and refreshes the view window
void refresh_view_window_surf_advanced();
// ncur at least 1 and nseg 2 .. max_par_nseg in component records 0 to 6, then the view is refreshed
void make_settings_sane2();
// compares two PCSetEntry pointers by name
int pcSetCompare(const void* a, const void* b);

// ---- the Dyna panel and the run block
// the " max-dr" and " close" sliders: the max-dr >= close warning once, and a note once it is satisfied
void warn_about_close_too_small();
// the integrator choice: choosing " Undamped" without the velocity-dependent force prints a note
void handleUDO(int oldValue, int* state);
// the warned flag of warn_about_close_too_small
extern int close_too_small_warned;

// ---- the Sketch panel: ids 0..5 turn by +-90 degrees about x, y, z; 6..8 reflect in x, y, z; 9 at random
void sketch_button_action(int id);

// ---- the Tangle Calculator panel
// one key button per character of keys, from x in steps of dx, labelled " %c "
void add_tcalc_row(double x, double y, double dx, double w, double h, const char* keys);
// one key button per basic polyhedron, skipping "S" and "c", labelled with its letter
void add_tcalc_row2(double x, double y, double dx, double w, double h);
// 0 shows the calculator (panel 14, subpanel 1); any other n panel 9 with subpanel mask 1 << n
void set_Vexilon_subpanel(int n);
// the N of the "<-- create" button
extern int tc_N_tangle;
// builds the N-tangle of tc_N_tangle after resetting the calculator's parameters
void Ntangle_create(int);

// ---- the Comp panel
// runs the measuring command of the id (9 opens the user's start-up script); the first five say which line
void comp_panel_compute(int id);
// the projection choice: sets xing_projection2 and says which projection crossings are found in
void xing_comp_button_callback(int oldValue, int* state);
// the id of the last action run (-1 before any) and the first entry of the torus-knot gallery page (1 at start)
extern int last_specific_action;
extern int torus_gallery_start;
// the buttons whose work belongs to the windows and the shell above the panels: Help (34), square pixels
// (125), "exit" and the tutorial videos; the composition root fills them in, and one left null does nothing
struct WindowButtonActions {
    void (*help)() = nullptr;
    void (*square_pixels)() = nullptr;
    // the "exit" button and the tutorial video buttons (0 basic sketching)
    void (*exit)(int) = nullptr;
    void (*tutorial)(int) = nullptr;
};
extern WindowButtonActions window_button_actions;

// the control panel's delete-beads button: `delete downto 0` with its notes
void gui_delete_beads(int value);
