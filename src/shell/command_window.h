// command_window.h — the Command Window: the console of the windowed program.
#pragma once

// appends a text to the Command Window; until the window is ready it goes to standard output
void graphical_output_it(const char* text);
