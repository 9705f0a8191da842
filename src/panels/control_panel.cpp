// control_panel.cpp — the control panel's definitions.
#include "panels/control_panel.h"

// The control panel is not built yet, so there are no sets to rebind.
void updateBBFeatureSets() {}
