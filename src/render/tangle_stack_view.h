// tangle_stack_view.h — the tangle calculator in the view window: its interactive program mode, which
// shows the stack of tangles in a grid of cells, and the stack drawing.
#pragma once

struct Tangle;

// the view window's display while the tangle calculator runs (program mode 4)
void tangle_calc_display_function();
// one tangle, centred and scaled to its cell, with its label
void draw_tangle(Tangle* tangle, const char* label);

// enters the interactive calculator (mode 4, drawing parameters saved); with graphics only
void initialize_interactive_tangle_calculator();
// leaves it (mode 0)
void exit_interactive_tangle_calculator();
// enters the interactive calculator and runs one character: the Tangle Calculator panel's buttons
void set_interactive_tangle_value(char c);

// callbacks of a window of its own showing the stack; nothing installs them
void stack_draw();
void stack_reshape(int width, int height);
void stack_special(int key, int x, int y);
void stack_kbd(unsigned char key, int x, int y);
void stack_drag(int x, int y);
void stack_mouse(int button, int state, int x, int y);
