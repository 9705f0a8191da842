// control_panel.cpp — the control panel's definitions.
#include "panels/control_panel.h"

int current_control_panel = 0;
int current_control_subpanel = 0;

// The control panel is not built yet, so there are no sets to rebind.
void updateBBFeatureSets() {}

// No panel hooks exist yet to run on a change of panel.
void set_control_panel_subpanel(int panel, int subpanel) {
    current_control_panel = panel;
    current_control_subpanel = subpanel;
}
