// map_slabs.cpp — the level map's settings and its slabs in the view.
#include "render/map_slabs.h"

// The level-map exporter keeps no settings yet.
void qmap_init_parameters() {}

void draw_qmap_slabs() {}

void draw_unity_slabs() {}
