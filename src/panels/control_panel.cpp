// control_panel.cpp — the control panel's definitions.
#include "panels/control_panel.h"

#include "foundation/common_utilities.h"

int panel_remember_settings = 0;

// The control panel is not built yet, so there are no sets to rebind.
void updateBBFeatureSets() {}

int current_control_panel = 0;
int current_control_subpanel = 0;

// Without the panel there are no sliders to refresh and no panel to open.
void reset_sliders() {}

void control_panel_command(const char*, const char*, const char*, const char*, int, int, int, double, int) {}

// No panel hooks exist yet to run on a change of panel.
void set_control_panel_subpanel(int panel, int subpanel) {
    current_control_panel = panel;
    current_control_subpanel = subpanel;
}

namespace {
// the panel's feature sets follow the knot's components
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(updateBBFeatureSets), true);
}  // namespace

// The panel's window, its hooks and its memo come with the control panel itself.
void initialize_GUI() {}
void open_control_panel(const char*, const char*, double, int, int) {}
void panel_save_settings(const char*) {}

// The panel is drawn by the graphical build.
void draw_control_panel() {}

int control_panel_opened = 0;
void resize_button_text() {}
int get_control_panel_by_name(const char*) { return -1; }
