// control_panel.h — the control panel's definitions: its panels, subpanels and control sets.
// Only the rebinding of the per-component control sets stands so far.
#pragma once

// rebinds the per-component control sets to the first components by name; nothing before the panel exists
void updateBBFeatureSets();

// the layout of the control panel's tabs; a settings memo of another layout does not fit
constexpr int control_panel_tab_layout = 7;
// 1 when a control-panel settings memo was found in the preferences folder at start-up
extern int panel_remember_settings;
