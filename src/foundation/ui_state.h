// ui_state.h — what the application is showing, read by the floors below it: the program mode, the
// control panel's panel and subpanel, whether the main loop runs and the in-view panel's switches; and
// the two hooks by which pointer code below the panels and windows tells them what happened.
#pragma once

// the program mode; 0 is the normal mode
extern int nodarium_mode;
// switches the program mode: records it, then the windows install the mode's view-window callbacks
void set_nodarium_mode(int n);
// the windows' part of a mode switch (shell/modes.cpp installs it); null: only the number changes
extern void (*install_mode_callbacks)(int n);
// frame counter of the frames-per-second display; pointer and key actions restart it
extern int fps_count;

// the control panel shown (its mask) and its subpanel (its index)
extern int current_control_panel;
extern int current_control_subpanel;
// a value a slider shows changed: the open panel re-reads its sliders (the panels install it); may be null
extern void (*sliders_changed)();
// sets (a line, npar 1) or clears (an empty line, npar 0) the idle command of program mode 0 (the shell
// installs it); may be null
extern void (*set_idle_command_line)(const char* line, int npar);
// a drag of the view ended: the knot history records the view (the composition root installs it)
extern void (*view_drag_ended)();

// set just before the main loop is entered; panel drawing waits for it
extern int main_loop_entered;
// "-sstereo": view sub-windows and the control panel drawn inside the view
extern unsigned char enable_view_subwindows, allow_cpanel_in_view;

// The overlays drawn over the view window (txt buttons, the in-view panel, the hover popup) live in the
// panels, above the pointer code that receives the view window's events; the panels fill these in.
struct ViewOverlayHooks {
    bool (*mouse_up_down)(int button, int state, int x, int y) = nullptr;  // true when an overlay used it
    void (*mouse_drag)(int x, int y) = nullptr;                             // a drag of a press it took
    void (*mouse_move)(int x, int y) = nullptr;                             // passive motion
    void (*popup)(const char* text, int x, int y) = nullptr;  // shows, moves or (text null) hides the popup
    const char* (*popup_text)() = nullptr;                    // the text the popup shows, or null
};
extern ViewOverlayHooks view_overlay;
// the overlays hide after inactivity, so they follow passive motion
extern bool txt_auto_hide;

// the reset: the frames-per-second count starts again
void reset_fps_count();
