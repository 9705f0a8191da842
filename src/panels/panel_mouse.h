// panel_mouse.h — the pointer and the keys in the control-panel window: presses, drags and releases on
// sliders, buttons and radio buttons in window pixels converted to panel units, double clicks on a slider's
// value box (a typed value) or label (back to its first value), and the coordinate readout.
#pragma once

struct PanelObject;
struct SliderObject;
struct ButtonObject;
struct RadioButtonObject;

// -1 idle, 0 a slider is dragged, 1 a button is pressed, 2 a radio button is pressed, 3 a value is typed
extern int cpanel_mouse_mode;
// the records the current press belongs to; the slider of a value entry is the_slider
extern SliderObject* the_slider;
extern ButtonObject* the_button;
extern RadioButtonObject* the_radio;
// two presses on sliders closer than this (seconds) make a double click
extern double slider_double_click_time;
// the value being typed: its text, the cursor and the length
extern char slider_entry_text[16];
extern int slider_entry_cursor;
extern int slider_entry_length;

// pixel position (origin top left) to panel units (origin bottom left), the panel's turn undone
void cpanel_mouse_to_internal(int x, int y, double* px, double* py);
// the first visible active object whose hit box strictly holds the point, or null
PanelObject* panel_object_at(double px, double py);

// press handlers
void process_slider(SliderObject* s, double px, double py);
void process_button(ButtonObject* b);
void process_radio_button(RadioButtonObject* r, double px, double py);
// drag handlers: in panel units, and in pixels
void process_slider_move_aux(double px, double py);
void process_slider_move(int x, int y);
void process_button_move(int x, int y);
// moving while a radio item is held changes nothing before the release
void process_radio_move(int x, int y);
// release handlers
void process_control_panel_mouse_up(int x, int y);
void process_button_mouse_up();
void process_radio_mouse_up(int x, int y);
void process_radio_mouse_up_aux(double px, double py);

// a double click on a slider: the value box starts an entry, the label resets the slider
void process_slider_double_click(SliderObject* s, double px, double py);
void process_slider_enter_value(SliderObject* s);
// applies the typed text to the slider's variable and ends the entry
void process_slider_edit_text();
// inserts a character at the cursor (while the text is shorter than 8); deletes the one before it
void slider_edit_add(char c);
void slider_edit_delete();

// the same press, drag and release in panel units, for the panel shown in another window; true when a
// press was taken by an object
bool cave_cpanel_button_up_down(int button, int state, double px, double py);
void cave_cpanel_drag(double px, double py);
void cave_cpanel_button_drag(double px, double py);
void cave_process_control_panel_mouse_up(double px, double py);

// the window system's callbacks (pixels)
void control_panel_mouse_down_up(int button, int state, int x, int y);
void control_panel_mouse_move(int x, int y);
void control_panel_keyboard_function(unsigned char key, int x, int y);
void control_panel_special_function(int key, int x, int y);
// where the panel window's keys go while no slider is edited: the Command Window's keyboard, which
// installs itself here; null drops them
extern void (*panel_other_key)(unsigned char key, int x, int y);
extern void (*panel_other_special_key)(int key, int x, int y);
// snaps the panel window to its standard shape
void fix_control_panel_aspect();
// not offered here
void print_control_panel_coords();
// asks nothing and answers yes
int dialogue_box(char* title, char* text, int kind, char* button1, char* button2, int flags);
