// lighting.cpp — lights and GL options.
#include "render/lighting.h"

#include "render/materials.h"
#include "foundation/run_flags.h"
#include "shell/graphics.h"

// The lights and the GL options are state of the view window, which is not built yet.
void set_lighting_properties(const char*, const char*, int, int, double, double, double, double, int) {}

void set_opengl_option(const char*, const char*, int, int, double, double, int) {}

void set_shademodel(const char*, int) {}

void reset_lighting_and_texturing() {
    doing_textures = false;
    if (!doing_graphics) return;
    graphics().enable(GLCapability::lighting, true);
}
