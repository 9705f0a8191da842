// clk_panel.cpp — the lattice-knot panels, in their least form: made once, no widgets yet.
#include "lattice/bfacf.h"

void add_clk_panel_objects() {
    static bool built = false;
    if (built) return;
    built = true;
}
