// keyboard.cpp — the keys.
#include "shell/keyboard.h"

// What the keys do comes with the key handling and the Command Window; the windows already call these.
void view_window_keyboard_down_function(unsigned char, int, int) {}
void view_window_keyboard_up_function(unsigned char, int, int) {}
void monitor_window_keyboard_function(unsigned char, int, int) {}
void monitor_window_special_function(int, int, int) {}
