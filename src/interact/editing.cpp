// editing.cpp — the editing mode and the window-line utilities.
#include "interact/editing.h"

#include <cmath>
#include <cstdio>

#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/view.h"
#include "shell/windows.h"

int edit_show_stuff = 15;
int edit_auto_set_to_BnS = 1;

void get_line_thru_window_pos(int x, int y, double* point, double* dir) {
    update_current_projection();
    const double wy = window_info[0].height - y;
    double near_window[3] = {static_cast<double>(x), wy, 0.0}, far_window[3] = {static_cast<double>(x), wy, 1.0};
    double far_point[3], d[3];
    unproject(point, near_window);
    unproject(far_point, far_window);
    sub_vector(d, point, far_point);
    const double m = magnitude(d);
    for (int k = 0; k < 3; k++) dir[k] = m > 0 ? d[k] / m : 0.0;
}

void get_line_thru_centre_of_window(double* point, double* dir) {
    get_line_thru_window_pos(window_info[0].width / 2, window_info[0].height / 2, point, dir);
}

int closest_bead_to_line(double* point, double* dir) {
    int best = 0;
    double best_cos = -1.0;
    for (int b = 0; b < number_of_beads; b++) {
        double u[3];
        sub_vector(u, location[b], point);
        const double m = magnitude(u);
        const double c = m > 0 ? std::fabs(dot(dir, u) / m) : 0.0;
        if (par_debug_mode) printf("%d:  %f\n", b, c);
        if (c > best_cos) {
            best_cos = c;
            best = b;
        }
    }
    return best;
}

int closest_bead_to_line_of_window_position(int x, int y) {
    double point[3], dir[3];
    get_line_thru_window_pos(x, y, point, dir);
    return closest_bead_to_line(point, dir);
}

int closest_component_to_line_of_window_position(int x, int y) {
    return which_component(closest_bead_to_line_of_window_position(x, y));
}
