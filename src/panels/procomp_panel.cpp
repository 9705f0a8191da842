// procomp_panel.cpp — the biofeedback panel, in its least form: made once, no widgets yet.
#include "panels/procomp_panel.h"

void add_procomp_panel() {
    static bool built = false;
    if (built) return;
    built = true;
}
