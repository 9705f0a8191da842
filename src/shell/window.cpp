// window.cpp — the table of the program's windows.
#include "shell/window.h"

// No window is created before the windowed shell exists, so every record stays "not created".
WindowInfo window_info[number_of_window_records];
