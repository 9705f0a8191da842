// particles_commands.cpp — `particles`: releases particles from the component ends, sets their lifespan
// and empties them; any other word does nothing.
#include "command/workbench/particles_commands.h"

#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "workbench/particles.h"

namespace {
void particles_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int N) {
    (void)ints;
    (void)types;
    if (N < 1) return;
    const char* w = words[1];
    if (scom(w, "init"))
        particlesInit();
    else if (scom(w, "ends"))
        particles_from_ends();
    else if (scom(w, "lifespan"))
        particle_lifespan = reals[1];
}
}  // namespace

void DISPATCH_particles() { commandDispatch::addCallback("particles", particles_handler); }
