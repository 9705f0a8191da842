// control_panel.h — the control panel's definitions: its panels, subpanels and control sets.
// Only the rebinding of the per-component control sets stands so far.
#pragma once

// rebinds the per-component control sets to the first components by name; nothing before the panel exists
void updateBBFeatureSets();
