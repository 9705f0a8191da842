// windows.cpp — the windows.
#include "shell/windows.h"

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "shell/graphics.h"

int default_par_back = 0;
int view_window_width = 0, view_window_height = 0;

void refreshWindow(int index) {
    if (!doing_graphics) return;
    if (index == 0) par_dirty = 1;
}

// The windows are not built yet: there is no viewport, cursor or callback to set.
void set_view_window_viewport(int, int) {}

void set_cursor(int, int) {}

void select_view_window() {
    if (window_info[0].open) graphics().set_window(window_info[0].id);
}

void reset_view_window_callbacks() {
    if (!window_info[0].open) return;
    select_view_window();
    graphics().set_passive_motion_callback(nullptr);
    graphics().enable(GLCapability::lighting, true);
    graphics().enable(GLCapability::scissor_test, false);
}

// No window is created before the windowed shell exists, so every record stays "not created".
WindowInfo window_info[number_of_window_records];
