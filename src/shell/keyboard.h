// keyboard.h — the keys: the Command Window's line editor with its history, the special keys of both
// windows, the view window's keys, key bindings for exhibits, and the full-screen toggle.
#pragma once

// bytes of the typed line and of a history slot (at most 101 characters)
constexpr int input_line_bytes = 102;
// history slots
constexpr int memorized_line_count = 54;

// the line being typed, its cursor and its length
extern char InputLine[input_line_bytes];
extern int InputLine_cursor, InputLine_end;
// the history ring, the slot the next line goes into, and how far back the current recall is
extern char memorized_lines[memorized_line_count][input_line_bytes];
extern int memory_line, memory_line_offset;
// the view window is full screen through fullScreen; each change is reported
extern unsigned char fullscreen_on, fullscreen_report, returned_from_fullscreen;

// the view window's key-down and key-up callbacks (key, x, y)
void view_window_keyboard_down_function(unsigned char key, int x, int y);
void view_window_keyboard_up_function(unsigned char key, int x, int y);
// the Command Window's key callback, and the special keys of both windows
void monitor_window_keyboard_function(unsigned char key, int x, int y);
void monitor_window_special_function(int key, int x, int y);
// bound keys: the view window runs a key's line on release
void set_keyboard_exhibit_mode();
void exhibit_keyboard_down_func(unsigned char key, int x, int y);
void exhibit_keyboard_up_func(unsigned char key, int x, int y);
void alert_keyboard_function(unsigned char key, int x, int y);
// the engine of `bindkey`
void bindkey(const char* key, const char* line, int npar);
// history helpers (no callers in the program)
void memorize_line(const char* text);
void show_memory();
void reset_InputLine();
// toggles full screen for the view window ("d": report changes from now on)
void fullScreen(const char* word);
// the standard view-window size, 827 by 827 at 5, 5
void return_from_fullscreen();

