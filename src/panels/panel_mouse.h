// panel_mouse.h — the pointer in the control-panel window: presses, drags and releases on sliders, buttons and
// radio buttons, in window pixels converted to panel units. (Typed slider values are not taken yet.)
#pragma once

struct PanelObject;

// -1 idle, 0 a slider is dragged, 1 a button is pressed, 2 a radio button is pressed
extern int cpanel_mouse_mode;
// pixel position (origin top left) to panel units (origin bottom left)
void cpanel_mouse_to_internal(int x, int y, double* px, double* py);
// the first visible active object whose hit box strictly holds the point, or null
PanelObject* panel_object_at(double px, double py);
// a press or release in panel units; true when a press was taken by an object
bool cave_cpanel_button_up_down(int button, int state, double px, double py);
// a drag in panel units
void cave_cpanel_drag(double px, double py);
// the window system's mouse and motion callbacks (pixels)
void control_panel_mouse_down_up(int button, int state, int x, int y);
void control_panel_mouse_move(int x, int y);
// snaps the panel window to its standard shape
void fix_control_panel_aspect();
