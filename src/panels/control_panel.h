// control_panel.h — the control panel's definitions: its panels, subpanels and control sets.
// Only the rebinding of the per-component control sets and the panel being shown stand so far.
#pragma once

// the panel bit mask of the panel shown
extern int current_control_panel;
// the subpanel of the panel shown
extern int current_control_subpanel;

// rebinds the per-component control sets to the first components by name; nothing before the panel exists
void updateBBFeatureSets();
// shows that panel and subpanel; until the panel is built it only records them
void set_control_panel_subpanel(int panel, int subpanel);
