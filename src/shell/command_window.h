// command_window.h — the Command Window: the console of the windowed program.
#pragma once

// while 1, a line end in console text advances to the next column stop instead of a new line
extern int new_lines_as_tabs;

// appends a text to the Command Window; until the window is ready it goes to standard output
void graphical_output_it(const char* text);
