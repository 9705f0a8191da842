// materials.cpp — materials, colour schemes and surface state.
#include "render/materials.h"

#include "foundation/colours.h"

HueColourFunction pfun_RGB_Colour = hsv_to_rgb;
double texture_alpha = 1.0;
bool doing_textures = false;

// The colour schemes, the materials and the GL surface state come with the drawing; until then there
// is only the one scheme above and no material to set.
void set_RGB_Colour_mode(int, int, double, double, double, int) {}

void new_set_material_rgb(const char*, double, double, double, const char*, int) {}

void set_surfaces() {}

void init_surface_colours(bool) {}

void surface_properties_init() {}

void set_break_up_function(int) {}

void set_blending_function(const char*, const char*, int) {}

void set_back_face(int, int) {}

void set_depth_buffer_test(int, int) {}

// the material display lists come with the window drawing, which is not built yet
void bind_material(int) {}
