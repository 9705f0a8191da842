// component_colours.h — the hue rule that colours the components one after the other round the
// colour circle.
#pragma once

// colours component c with hue par_hue_start + c par_hue_incr at par_saturation and par_value;
// does not mark the display dirty
void set_component_colours(int force);
