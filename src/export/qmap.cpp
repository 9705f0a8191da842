// qmap.cpp — level-map export.
#include "export/qmap.h"

// The level-map exporter keeps no settings yet.
void qmap_init_parameters() {}
