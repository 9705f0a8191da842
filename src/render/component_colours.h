// component_colours.h — the colour and the cylinder radius each component record carries: the hue
// rule and the colour chart; the `colour` and `mcyl` commands are in command/render.
#pragma once


// the parameter reset's stage: the drawing takes the global radius again
void reset_component_radii();
// replaces the scene by a clickable chart of the database colours, built from command lines
void showColours();

// the reset: one cylinder radius for every component
void reset_multi_cylinder_radius();
