// modes.cpp — the program modes and the idle loop.
#include "shell/modes.h"

char* idle_function_command = nullptr;
int fps_count = 0;
