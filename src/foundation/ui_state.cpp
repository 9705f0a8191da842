// ui_state.cpp — the application's shown state and its two hooks.
#include "foundation/ui_state.h"

int nodarium_mode = 0;
void (*install_mode_callbacks)(int n) = nullptr;
int fps_count = 0;

int current_control_panel = 0;
int current_control_subpanel = 0;
void (*sliders_changed)() = nullptr;
void (*set_idle_command_line)(const char* line, int npar) = nullptr;
void (*view_drag_ended)() = nullptr;

int main_loop_entered = 0;
unsigned char enable_view_subwindows = 0, allow_cpanel_in_view = 0;

void set_nodarium_mode(int n) {
    // The number is stored before the hook runs, so a callback that reads nodarium_mode already
    // finds the new mode. Setting the current mode again still calls the hook, as nothing compares
    // old and new.
    nodarium_mode = n;
    if (install_mode_callbacks) install_mode_callbacks(n);
}

ViewOverlayHooks view_overlay;
bool txt_auto_hide = false;

void reset_fps_count() {
    fps_count = 0;
}
