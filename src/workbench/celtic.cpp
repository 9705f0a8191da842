// celtic.cpp — the Celtic knot designer.
#include "workbench/celtic.h"

// The designer is not built yet and keeps no settings.
void celtic_init() {}
