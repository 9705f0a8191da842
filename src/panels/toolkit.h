// toolkit.h — the control-panel widget toolkit: panels, buttons, sliders and their callbacks.
// The registry reads which button was pressed last, to label unknown commands.
#pragma once

#include <string>

// one widget of the control panel; only its active flag stands so far
struct PanelObject {
    int active = 1;  // 1 the widget responds, 0 it is shown inactive
};

// (lastButtonProcessed, the label of the button pressed most recently, is kept by the registry,
// which files unknown command words under it)
