// celtic.h — the Celtic knot designer.
// Only its defaults stand so far.
#pragma once

// the Celtic workbench defaults
void celtic_init();

// the view window's callbacks while Celtic knots are sketched
void celtic_mouse(int button, int state, int x, int y);
void celtic_mouse_drag(int x, int y);
void celtic_mouse_move(int x, int y);
void celtic_keyboard_down_function(unsigned char key, int x, int y);
void celtic_keyboard_up_function(unsigned char key, int x, int y);
void draw_celtic();
void celtic_mouse_reshape(int width, int height);
