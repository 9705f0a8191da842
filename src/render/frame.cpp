// frame.cpp — the frame of the view window.
#include "render/frame.h"

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "shell/graphics.h"

int currently_having_a_graphics_panic = 0;

// There is no view window without graphics, and the windows are not built yet.
void check_if_redraw_needed() {}

// The display parameters join the copy as the drawing is built; until then only the flag tells.
int check_for_dirt() { return par_dirty; }

// The GL state below belongs to the view window, which is not built yet: these keep nothing until then.
void set_clear_function(int, const char*, int, int) {}

void set_buffering_mode(int) {}

void set_clear_colour_view_window(int) {}

void set_gl_clear_colour(int packed) {
    const unsigned p = static_cast<unsigned>(packed);
    graphics().clear_colour((p & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f,
                            ((p >> 24) & 0xff) / 255.0f);
}

void set_default_display_func(const char*, int, int, int, int) {}

GLInfoReport read_gl_info() { return graphics().gl_info(); }

void read_gl_matrices(double projection[16], double modelview[16]) { graphics().gl_matrices(projection, modelview); }

namespace {
// the screen-size overrides, 0 while unset
int screen_width_override = 0;
int screen_height_override = 0;
}  // namespace

// Without graphics there is no screen to ask, so only an override gives a size.
int Nodarium_screenWidth(int n) {
    if (n) {
        screen_width_override = n;
        return 0;
    }
    if (screen_width_override || !doing_graphics) return screen_width_override;
    return graphics().screen_width();
}

int Nodarium_screenHeight(int n) {
    if (n) {
        screen_height_override = n;
        return 0;
    }
    if (screen_height_override || !doing_graphics) return screen_height_override;
    return graphics().screen_height();
}
