// plugin.cpp — the update plug-in.
#include "scripting/plugin.h"

// No plug-in can be loaded yet, so there is no outside force.
void do_external_forces() {}
