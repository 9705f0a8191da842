// utility_sphere_panel.h — the utility sphere's widget group in a control panel.
#pragma once

// the label "Utility sphere" at (x, y) and a " radius" slider (0.2 to 5.0, w long) below it, on the
// panel and subpanel masks; the slider redraws the view
void gui_utility_sphere(double x, double y, double w, double h, int panel, int subpanel);
