// plugin.h — the update plug-in: an outside force model that may add to the bead accelerations.
#pragma once

// with the extforce parameter on: hands the beads to the update plug-in, which may add to the accelerations
void do_external_forces();
