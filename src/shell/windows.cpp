// windows.cpp — the windows.
#include "shell/windows.h"

#include "foundation/parameters.h"
#include "foundation/run_flags.h"

int default_par_back = 0;
int view_window_width = 0, view_window_height = 0;

void refreshWindow(int index) {
    if (!doing_graphics) return;
    if (index == 0) par_dirty = 1;
}

// The windows are not built yet: there is no viewport, cursor or callback to set.
void set_view_window_viewport(int, int) {}

void set_cursor(int, int) {}

void select_view_window() {}

void reset_view_window_callbacks() {}

// No window is created before the windowed shell exists, so every record stays "not created".
WindowInfo window_info[number_of_window_records];
