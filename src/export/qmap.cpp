// qmap.cpp — level-map export.
#include "export/qmap.h"

// The level-map exporter keeps no settings yet.
void qmap_init_parameters() {}

void draw_qmap_slabs() {}

void draw_unity_slabs() {}
