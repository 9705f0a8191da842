// script_input_hooks.cpp — the script's pointer hooks, empty until the scripting module installs them.
#include "foundation/script_input_hooks.h"

bool (*script_mouse_hook)(int, int, int, int) = nullptr;
bool (*script_motion_hook)(int, int) = nullptr;
