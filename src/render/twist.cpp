// twist.cpp — twist fixing of the drawn tube.
#include "render/twist.h"

#include "files/loading.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "render/draw.h"

namespace {
bool fix_twist_looking(double angle, int set, StopLooks* stop) {
    const int colouring = par_smooth_tubes_colouring_mode, mode = knot_drawing_mode;
    par_smooth_tubes_colouring_mode = 1;
    knot_drawing_mode = 1;
    if (set) par_twisting_angle = angle;
    const double t0 = par_twisting_angle;
    save_restore_drawing_function(0);
    set_drawing_functions("nothing");
    par_individual_twist = 0;
    const KnotDrawingLooks looks(stop);
    bool whole = true;
    for (int c = 0; c < number_of_components && whole; c++) {
        if (!links[c].closed) continue;
        component_draw_lower_limit = component_draw_upper_limit = c;
        par_twisting_angle = t0;
        // the close-up of the one component drawn measures the twist left over
        par_best_twisting_angle_test = 0;
        draw_knot();
        // a tube drawn in part has no seam to measure
        if (stop && stop->stopped()) {
            par_twisting_angle = t0;
            whole = false;
            break;
        }
        par_twisting_angle = t0 + par_best_twisting_angle_test;
        links[c].twist = par_twisting_angle;
    }
    component_draw_lower_limit = 0;
    component_draw_upper_limit = 1000000000;
    save_restore_drawing_function(1);
    if (number_of_components >= 2) par_individual_twist = 1;
    par_smooth_tubes_colouring_mode = colouring;
    knot_drawing_mode = mode;
    par_dirty = 1;
    return whole;
}
}  // namespace

void fix_twist(double angle, int set) { fix_twist_looking(angle, set, nullptr); }

bool fix_twist(double angle, int set, StopLooks& stop) { return fix_twist_looking(angle, set, &stop); }

// a load with "aftwist" on fixes the twist it read
const bool twist_fixed_on_load = (twist_fixer = fix_twist, true);
