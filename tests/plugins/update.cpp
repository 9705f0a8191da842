// update.cpp — the update plug-in: update moves every bead 1 along x; paste keeps a copy of the knot and
// copy writes that copy back, mirrored in x.
#include <cstddef>
#include <vector>

#include "scripting/plugin_interface.h"

namespace {
std::vector<double> kept;
}

extern "C" {
void update(PluginState* state) {
    for (int b = 0; b < state->beads; b++) state->positions[3 * b] += 1;
    state->user++;
}

void paste(PluginState* state) { kept.assign(state->positions, state->positions + 3 * state->beads); }

void copy(PluginState* state) {
    for (size_t k = 0; k < kept.size(); k++) state->positions[k] = k % 3 == 0 ? -kept[k] : kept[k];
}
}
