// celtic.cpp — the Celtic knot designer.
#include "workbench/celtic.h"
#include "files/native_file.h"

// The designer is not built yet and keeps no settings.
void celtic_init() {}

bool celtic_drawing_cells = false;

// The grid reader comes with the Celtic designer; until then its section is stepped over.
int handle_CELT_section(FILE* f) { return skip_section_payload(f, "CELT"); }
// No grid is kept to write yet.
void save_CELT_section(FILE*) {}
