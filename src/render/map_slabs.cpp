// map_slabs.cpp — the level map's settings and its slabs in the view.
#include "render/map_slabs.h"

#include <cmath>
#include <cstdio>

#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "model/arrays.h"
#include "render/materials.h"

QmapSettings qmap_settings;

namespace {
bool settings_made = false;

void vcross(double out[3], const double a[3], const double b[3]) {
    const double x = a[1] * b[2] - a[2] * b[1], y = a[2] * b[0] - a[0] * b[2], z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}
}  // namespace

void qmap_init_parameters() {
    QmapSettings& q = qmap_settings;
    snprintf(q.wall, sizeof q.wall, "%s", "CRETE3_WALL01");
    snprintf(q.ceiling, sizeof q.ceiling, "%s", "CRETE4_FLR01");
    snprintf(q.floor, sizeof q.floor, "%s", "CRETE2_FLR01");
    snprintf(q.cylinder, sizeof q.cylinder, "%s", "C3A1_W3C");
    snprintf(q.bead, sizeof q.bead, "%s", "CRYS_3B");
    snprintf(q.unseen, sizeof q.unseen, "%s", "C3A1_W3C");
    q.up[0] = q.up[1] = 0;
    q.up[2] = 1;
    q.scale = 10.0;
    q.slab_aspect = 0.125;
    settings_made = true;
}

void qmap_ensure_parameters() {
    if (!settings_made) qmap_init_parameters();
}

SlabFrame qmap_slab_frame(int b) {
    qmap_ensure_parameters();
    SlabFrame f{};
    const int n = next_bead[b];
    const double a = qmap_settings.slab_aspect;
    f.h = par_cradius / sqrt(a * a + 1);
    f.w = a * f.h;
    double d[3];
    for (int i = 0; i < 3; i++) {
        d[i] = location[n][i] - location[b][i];
        f.m[i] = (location[n][i] + location[b][i]) / 2;
    }
    f.length = sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    normalize_vector(f.d, d);
    double s[3];
    vcross(s, f.d, qmap_settings.up);
    if (sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]) < 1e-9) {
        // along the up direction the width has no preferred side: take the frame's first axis
        double v[3];
        make_orthonormal_triad(s, v, f.d);
    }
    normalize_vector(f.s, s);
    vcross(f.t, f.d, f.s);
    return f;
}

void draw_qmap_slabs() {
    bind_material(qslabs_slot);
    GraphicsServices& g = graphics();
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& k = links[c];
        const int stop = k.closed ? k.last : k.last - 1;
        for (int b = k.first; b <= stop; b++) {
            const SlabFrame f = qmap_slab_frame(b);
            const double half = f.length / 2;
            // a quad centred at centre + off·n spanning ±a along e1 and ±bl along e2
            auto quad = [&](const double n[3], double sign, double off, const double e1[3], double a,
                            const double e2[3], double bl) {
                double normal[3], corner[3];
                for (int i = 0; i < 3; i++) normal[i] = sign * n[i];
                g.normal(normal);
                // wound as the tubes are, so that culling keeps the faces towards the viewer
                const double signs[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
                for (const auto& sg : signs) {
                    for (int i = 0; i < 3; i++)
                        corner[i] = f.m[i] + sign * off * n[i] + sg[0] * a * e1[i] + sg[1] * bl * e2[i];
                    g.vertex(corner);
                }
            };
            g.begin_primitive(0);
            quad(f.t, 1, f.w, f.d, half, f.s, f.h);
            quad(f.t, -1, f.w, f.d, half, f.s, f.h);
            quad(f.s, 1, f.h, f.t, f.w, f.d, half);
            quad(f.s, -1, f.h, f.t, f.w, f.d, half);
            g.end_primitive();
        }
    }
}

// the unity slabs have no shape of their own yet: only their material is bound
void draw_unity_slabs() { bind_material(qslabs_slot); }
