// component_colours.h — the colour and the cylinder radius each component record carries: the hue
// rule and the colour chart; the `colour` and `mcyl` commands are in command/render.
#pragma once

// recolours components 0 .. number_of_components − 1 by the hue rule; with force 0 only while neither
// active style (smooth tubes, cylinders) has the components' own colours (mode 4); never marks dirt
void set_component_colours(int force);

// the parameter reset's stage: the drawing takes the global radius again
void reset_component_radii();
// replaces the scene by a clickable chart of the database colours, built from command lines
void showColours();
