// celtic.cpp — the Celtic knot designer.
#include "workbench/celtic.h"
#include "foundation/binary_fields.h"

// The designer is not built yet and keeps no settings.
void celtic_init() {}

bool celtic_drawing_cells = false;

// The grid reader comes with the Celtic designer; until then its section is stepped over.
int handle_CELT_section(FILE* f) { return skip_section_payload(f, "CELT"); }
// No grid is kept to write yet.
void save_CELT_section(FILE*) {}

// The Celtic designer's drawing and mouse come with the designer; program mode 17 installs these.
void celtic_mouse(int, int, int, int) {}
void celtic_mouse_drag(int, int) {}
void celtic_mouse_move(int, int) {}
void celtic_keyboard_down_function(unsigned char, int, int) {}
void celtic_keyboard_up_function(unsigned char, int, int) {}
void draw_celtic() {}
void celtic_mouse_reshape(int, int) {}

void sketch_celtic_start() {}

void sketch_celtic_finish() {}
