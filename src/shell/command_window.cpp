// command_window.cpp — the Command Window.
#include "shell/command_window.h"

#include <cstdio>
#include <cstring>

// The window itself comes with the windowed shell; until it is ready texts go to standard output.
void graphical_output_it(const char* text) {
    fwrite(text, 1, strlen(text), stdout);
    fflush(stdout);
}
