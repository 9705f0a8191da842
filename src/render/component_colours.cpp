// component_colours.cpp — the hue rule of the component colours.
#include "render/component_colours.h"

#include "command/parameters.h"
#include "foundation/colours.h"
#include "model/arrays.h"

void set_component_colours(int) {
    // every drawing style is treated as one that colours by component until the styles exist
    for (int c = 0; c < number_of_components; c++) {
        double* rgb = links[c].colour;
        hsv_to_rgb(par_hue_start + c * par_hue_incr, par_saturation, par_value, &rgb[0], &rgb[1], &rgb[2]);
    }
}
