// frame.cpp — the frame of the view window.
#include "render/frame.h"

// There is no view window without graphics, and the windows are not built yet.
void check_if_redraw_needed() {}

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
