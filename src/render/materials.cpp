// materials.cpp — materials, colour schemes and surface state.
#include "render/materials.h"

#include "foundation/colours.h"

HueColourFunction pfun_RGB_Colour = hsv_to_rgb;

// the material display lists come with the window drawing, which is not built yet
void bind_material(int) {}
