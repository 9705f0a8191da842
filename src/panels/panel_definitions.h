// panel_definitions.h — the builders of the panels' widgets, each run on its panel's entry and making its
// widgets once per run. The Main panel holds its tabs, the Tangle Calculator panel its portal; the other
// panels' widgets are not made yet.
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
// the id of the last action run (-1 before any) and the first entry of the torus-knot gallery page (1 at start)
extern int last_specific_action;
extern int torus_gallery_start;
// the two actions whose work belongs to the windows above the panels: Help (34) and square pixels (125);
// the composition root fills them in, and an action left null does nothing
struct WindowButtonActions {
    void (*help)() = nullptr;
    void (*square_pixels)() = nullptr;
};
extern WindowButtonActions window_button_actions;

// the control panel's delete-beads button: `delete downto 0` with its notes
void gui_delete_beads(int value);
