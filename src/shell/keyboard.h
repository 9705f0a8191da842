// keyboard.h — the keys: keys typed in the view window and in the Command Window.
// Only the callbacks the windows install stand so far.
#pragma once

// the view window's key-down and key-up callbacks (key, x, y)
void view_window_keyboard_down_function(unsigned char key, int x, int y);
void view_window_keyboard_up_function(unsigned char key, int x, int y);
// the Command Window's key callback, and the special keys of both windows
void monitor_window_keyboard_function(unsigned char key, int x, int y);
void monitor_window_special_function(int key, int x, int y);
