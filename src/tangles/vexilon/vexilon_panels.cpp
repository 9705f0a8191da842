// vexilon_panels.cpp — the tangle solver's panel pages and relaxation presets, in their least form: each page
// is made once and holds no widgets yet.
#include "tangles/vexilon/vexilon.h"

int vexilon_mode = 1;

void vexilon_relax(int) {}

void add_Vexilon_Dyna_panel_objects() {
    static bool built = false;
    if (built) return;
    built = true;
}

void add_Vexilon_X_panel_objects() {
    static bool built = false;
    if (built) return;
    built = true;
}

void add_Vexilon_R_panel_objects() {
    static bool built = false;
    if (built) return;
    built = true;
}

void add_Vexilon_X_examples_panel() {
    static bool built = false;
    if (built) return;
    built = true;
}
