// edit_panel.h — the Edit panel: its widgets, built once, and the callbacks that switch their activity.
#pragma once

// builds the Edit panel's widgets, once
void add_edit_panel_objects();
// entering the Edit panel: the drawing switches to beads and cylinders when asked, the widgets are built,
// then edit mode starts
void edit_panel_enter();
// the add-loop "fix at" boxes and the move choice switch the sliders they govern on and off
void add_loop_activate_slider_Nbead(int old, int* value);
void add_loop_activate_slider_elength(int old, int* value);
void move_comp_bead_callback(int old, int* value);
