// command_window.h — the Command Window: the console of the windowed program.
#pragma once

// appends a text to the Command Window; until the window is ready it goes to standard output
// (the console sends its visible text here through console_window while the program has windows)
void graphical_output_it(const char* text);
