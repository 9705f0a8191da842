// celtic.h — the Celtic knot designer.
// Only its defaults stand so far.
#pragma once

#include <cstdio>

// the Celtic workbench defaults
void celtic_init();

// set while the Celtic grid has cells to draw; the writer then adds a CELT section
extern bool celtic_drawing_cells;
// reads a CELT section; 1 on success
int handle_CELT_section(FILE* f);
// writes the CELT section of the grid
void save_CELT_section(FILE* f);

// the view window's callbacks while Celtic knots are sketched
void celtic_mouse(int button, int state, int x, int y);
void celtic_mouse_drag(int x, int y);
void celtic_mouse_move(int x, int y);
void celtic_keyboard_down_function(unsigned char key, int x, int y);
void celtic_keyboard_up_function(unsigned char key, int x, int y);
void draw_celtic();
void celtic_mouse_reshape(int width, int height);

// starts and finishes the Celtic sketching mode (entering and leaving its panel); they change nothing yet
void sketch_celtic_start();
void sketch_celtic_finish();
