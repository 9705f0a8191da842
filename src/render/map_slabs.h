// map_slabs.h — the level map's settings and its slabs, drawn in the view as a knot drawing mode; the
// level-map writer of export reads the same settings. Only the defaults reset sets stand so far.
#pragma once

// the level-map export defaults
void qmap_init_parameters();

// the level-map slab of every cylinder (the drawing bit 0x10000) and the unity slabs (0x4000000),
// each in the slabs material; the slabs come with the level maps
void draw_qmap_slabs();
void draw_unity_slabs();
