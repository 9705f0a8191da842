// modes.cpp — the program modes and the idle loop.
#include "shell/modes.h"

char* idle_function_command = nullptr;
int fps_count = 0;
int nodarium_mode = 0;

// There are no mode callbacks to install yet.
void set_nodarium_mode(int mode) { nodarium_mode = mode; }
