// component_hues.cpp — colouring the components by hue.
#include "model/component_hues.h"

#include "foundation/colours.h"
#include "foundation/parameters.h"
#include "model/arrays.h"

namespace {
void recolour_by_hue() {
    for (int c = 0; c < number_of_components; c++)
        pfun_RGB_Colour(c * par_hue_incr + par_hue_start, par_saturation, par_value, &links[c].colour[0],
                        &links[c].colour[1], &links[c].colour[2]);
}
}  // namespace

// A style leaves the hues free when its colouring mode is 2 or when none of its bits is set in
// knot_drawing_mode. Both styles must be free, so one drawn style in another mode blocks the
// recolouring.
void set_component_colours(int force) {
    if (!force) {
        const bool smooth_free = par_smooth_tubes_colouring_mode == 2 || !(knot_drawing_mode & (0x1 | 0x8 | 0x800000));
        const bool cylinder_free = par_cylinder_colouring_mode == 2 || !(knot_drawing_mode & (0x2 | 0x8));
        if (!smooth_free || !cylinder_free) return;
    }
    recolour_by_hue();
}

void autocolour_it() {
    if (number_of_components <= 0) return;
    // Three components give 120, so their hues lie at the start value, 120 and 240 beyond it.
    par_hue_incr = number_of_components == 1 ? 180.0 : 360.0 / number_of_components;
    // The new increment stays stored even when this call declines to recolour.
    set_component_colours(0);
    par_dirty = 1;
}
