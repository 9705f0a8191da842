// toolkit.h — the control-panel widget toolkit: panels, buttons, sliders and their callbacks.
// The registry reads which button was pressed last, to label unknown commands.
#pragma once

#include <string>

// label of the control-panel button pressed most recently; empty until the first press
extern std::string lastButtonProcessed;
