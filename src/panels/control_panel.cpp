// control_panel.cpp — the control panel's definitions.
#include "panels/control_panel.h"

int panel_remember_settings = 0;

// The control panel is not built yet, so there are no sets to rebind.
void updateBBFeatureSets() {}
