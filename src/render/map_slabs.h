// map_slabs.h — the level map's settings and its slabs, drawn in the view as a knot drawing mode; the
// level-map writer of export reads the same settings and the same slab frame.
#pragma once

// the settings of the level-map export (`qmop`)
struct QmapSettings {
    char wall[31], ceiling[31], floor[31], cylinder[31], bead[31], unseen[31];
    double up[3];        // unit vector: floors face it, ceilings face away
    double scale;        // map units per knot unit
    double slab_aspect;  // thickness over width of a slab
};
extern QmapSettings qmap_settings;

// the level-map export defaults
void qmap_init_parameters();
// the defaults, once, before the first `qmap` or `qmop`
void qmap_ensure_parameters();

// the slab of the cylinder from bead b to its next bead: unit direction d, length, midpoint m, width
// direction s (across d and the up direction), thickness direction t = d × s, half-width h and
// half-thickness w (the slab's edges lie on the cylinder of radius par_cradius)
struct SlabFrame {
    double d[3], length, m[3], s[3], t[3], h, w;
};
SlabFrame qmap_slab_frame(int b);

// the level-map slab of every cylinder (the drawing bit 0x10000) and the unity slabs (0x4000000),
// each in the slabs material
void draw_qmap_slabs();
void draw_unity_slabs();
