// modes.cpp — the program modes and the idle loop.
#include "shell/modes.h"

char* idle_function_command = nullptr;
int fps_count = 0;
bool drawControlPanel_idle = true;
bool vj_mode = false;
int nodarium_mode = 0;

// There is no main loop with windows yet, so there is no idle callback to install.
void idleFunc(void (*)()) {}

void set_idle_function(const char*, int) {}

// There are no mode callbacks to install yet.
void set_nodarium_mode(int mode) { nodarium_mode = mode; }
