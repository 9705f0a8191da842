// utility_sphere_panel.cpp — the utility sphere's widget group.
#include "panels/utility_sphere_panel.h"

#include "foundation/parameters.h"
#include "graphics/window_records.h"
#include "panels/toolkit.h"

namespace {
// Puts a label and a radius slider below it on a panel; the slider writes utility_sphere_radius
// through its pointer, so the callback only has to ask window 0 to redraw.
void radius_changed() { refreshWindow(0); }
}  // namespace

void gui_utility_sphere(double x, double y, double w, double /*h*/, int panel, int subpanel) {
    add_label(x, y, 60, 10, "Utility sphere", panel, subpanel);
    add_slider2(slider_horizontal | slider_linear, &utility_sphere_radius, nullptr, " radius", radius_changed, panel,
                subpanel, x, y - 12, 10, w, 0.2, 5.0);
}
