// component_hues.h — the hue rule that gives each component record its colour: component c takes hue
// c × par_hue_incr + par_hue_start at the parameters' saturation and value, through the current hue function.
#pragma once

// recolours components 0 .. number_of_components − 1 by the hue rule; with force 0 only while neither
// active style (smooth tubes, cylinders) has the components' own colours (mode 4); never marks dirt
void set_component_colours(int force);
// spreads the hues evenly over the components (hue increment 180 for one, 360 / n otherwise),
// recolours them and marks the display dirty; nothing without components
void autocolour_it();
