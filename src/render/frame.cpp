// frame.cpp — the frame of the view window.
#include "render/frame.h"

#include "foundation/parameters.h"

int currently_having_a_graphics_panic = 0;

// There is no view window without graphics, and the windows are not built yet.
void check_if_redraw_needed() {}

// The display parameters join the copy as the drawing is built; until then only the flag tells.
int check_for_dirt() { return par_dirty; }

// The GL state below belongs to the view window, which is not built yet: these keep nothing until then.
void set_clear_function(int, const char*, int, int) {}

void set_buffering_mode(int) {}

void set_clear_colour_view_window(int) {}

void set_gl_clear_colour(int) {}

void set_default_display_func(const char*, int, int, int, int) {}

GLInfoReport read_gl_info() { return GLInfoReport{}; }

void read_gl_matrices(double projection[16], double modelview[16]) {
    for (int k = 0; k < 16; k++) projection[k] = modelview[k] = (k % 5 == 0) ? 1.0 : 0.0;
}

namespace {
// the screen-size overrides, 0 while unset
int screen_width_override = 0;
int screen_height_override = 0;
}  // namespace

// Without the windows there is no screen to ask, so only an override gives a size.
int Nodarium_screenWidth(int n) {
    if (n) {
        screen_width_override = n;
        return 0;
    }
    return screen_width_override;
}

int Nodarium_screenHeight(int n) {
    if (n) {
        screen_height_override = n;
        return 0;
    }
    return screen_height_override;
}

// The frame is drawn by the graphical build; headless there is nothing to draw.
void draw_everything() {}

void (*pfun_draw_everything)() = draw_everything;
