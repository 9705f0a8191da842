// materials.cpp — materials, colour schemes and surface state.
#include "render/materials.h"

#include "foundation/colours.h"

HueColourFunction pfun_RGB_Colour = hsv_to_rgb;
