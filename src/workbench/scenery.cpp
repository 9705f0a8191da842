// scenery.cpp — scenery objects.
#include "workbench/scenery.h"

#include "foundation/complain.h"
#include "foundation/vectors.h"
#include "model/arrays.h"

// There are no scenery objects yet, so nothing travels with the knot.
void scenery_translate(const double*) {}

int scenery_dynamic = 0;
int scenery_active_eobjs = 0;

void scenery_do_dynamics() {}

bool scenery_collide(const double*) { return false; }

void fix_beads_wrt_scenery() {
    for (int b = 0; b < number_of_beads; b++)
        if (scenery_collide(location[b])) negate_vector(velocity[b], velocity[b]);
}

int scenery_on = 0;

void render_scenery() {}

double scenery_scale_mult = 1.0;

void createSceneryFromString(const char*, int) { complain("!no scenery objects can be made yet"); }
// No spline can be made yet.
void renderSplines() {}
void scenery_set_bead(int) {}

void scenery_delete(int) {}

bool scenery_lattice_fill(int, unsigned char, unsigned char*, int, const int*) {
    complain("!scenery objects are not built yet");
    return false;
}

void load_eobj(const char*, const double*) {}
