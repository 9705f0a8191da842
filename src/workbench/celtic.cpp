// celtic.cpp — the Celtic knot designer.
#include "workbench/celtic.h"

// The designer is not built yet and keeps no settings.
void celtic_init() {}

// The Celtic designer's drawing and mouse come with the designer; program mode 17 installs these.
void celtic_mouse(int, int, int, int) {}
void celtic_mouse_drag(int, int) {}
void celtic_mouse_move(int, int) {}
void celtic_keyboard_down_function(unsigned char, int, int) {}
void celtic_keyboard_up_function(unsigned char, int, int) {}
void draw_celtic() {}
void celtic_mouse_reshape(int, int) {}
