// waves.cpp — sound wavefronts: the slots, the emission from a walking bead, and the rings drawn
// through the graphics services.
#include "workbench/waves.h"

#include <cmath>
#include <new>
#include <vector>

#include "foundation/checked_math.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "model/arrays.h"

// Keeps a table of sound wavefronts and draws them as growing rings. draw_soundwaves reads the
// clock, has refresh_active_soundwaves fill one more slot, then draws each active slot with a
// radius of its age times the wave speed. Slots are reused in turn, so once the table is full a
// new wave replaces the oldest one. allocate_soundwaves has to make the table first, since drawing
// and emission return at once without slots.
WaveSettings wave_settings;

namespace {
struct Wave {
    double position[3] = {0, 0, 0};
    double colour[3] = {0, 0, 0};
    double time = 0;
    int active = 0;
};
std::vector<Wave> waves;
// The two last_ values hold the sizes seen at the previous emission. No real count is -1, so the
// first emission goes through the restart.
int slot_cursor = 0, bead_cursor = 0, last_beads = -1, last_slots = -1;
bool valid = false;
constexpr int gl_one = 1;
}  // namespace

void reset_wavefronts() { wave_settings = WaveSettings{}; }

void allocate_soundwaves(int n, int nwords) {
    if (nwords < 2) {
        print_formatted("current number of soundwaves is %d\n", int(waves.size()));
        return;
    }
    const long long slots = n <= 0 ? 222 : n;
    // A new table of the same size would pass the size comparison in refresh_active_soundwaves, so
    // the flag is what makes the cursors restart.
    valid = false;
    // a table too large to hold leaves no slots
    if (!memory_for(slots, sizeof(Wave))) {
        waves.clear();
        waves.shrink_to_fit();
        return;
    }
    try {
        waves.assign(size_t(slots), Wave{});
    } catch (const std::bad_alloc&) {
        waves.clear();
        complain("!couldn't get memory");
    }
}

int soundwave_count() { return int(waves.size()); }

int active_soundwaves() {
    int n = 0;
    for (const Wave& w : waves) n += w.active;
    return n;
}

void invalidate_soundwaves() { valid = false; }

void refresh_active_soundwaves(double now) {
    // no beads or no slots: nothing to emit from or into
    if (waves.empty() || number_of_beads <= 0) return;
    if (number_of_beads != last_beads || int(waves.size()) != last_slots || !valid) {
        slot_cursor = 0;
        // The second remainder brings a negative start into range: with 10 beads, start -3 gives
        // -3, then 7, then 7 % 10 = 7.
        bead_cursor = ((wave_settings.start % number_of_beads) + number_of_beads) % number_of_beads;
        for (Wave& w : waves) w.active = 0;
    }
    last_beads = number_of_beads;
    last_slots = int(waves.size());
    valid = true;
    Wave& w = waves[size_t(slot_cursor)];
    w.active = 1;
    if (wave_settings.mode == 1 && pfun_RGB_Colour)
        pfun_RGB_Colour(now * wave_settings.cmode[3], wave_settings.cmode[1], wave_settings.cmode[2],
                        &wave_settings.rgb[0], &wave_settings.rgb[1], &wave_settings.rgb[2]);
    // Colour and bead position are copied into the slot, so a ring already sent out keeps them
    // when the settings or the knot change.
    copy_vector(w.colour, wave_settings.rgb);
    copy_vector(w.position, location[bead_cursor]);
    w.time = now;
    slot_cursor = (slot_cursor + 1) % int(waves.size());
    bead_cursor = ((bead_cursor + wave_settings.skip) % number_of_beads + number_of_beads) % number_of_beads;
}

double soundwave_radius(int i, double now) {
    const Wave& w = waves[size_t(i)];
    return w.active ? (now - w.time) * wave_settings.c : 0;
}

void draw_soundwaves() {
    if (waves.empty() || !doing_graphics) return;
    GraphicsServices& g = graphics();
    double billboard[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (wave_settings.rotate) {
        // the viewer's direction in model space: the third row of the model-view rotation
        double m[16];
        g.read_modelview(m);
        double w[3] = {m[2], m[6], m[10]}, u[3], v[3];
        // With a zero direction the billboard stays the identity and the rings lie in the model's
        // xy plane.
        if (magnitude(w) > 0) {
            normalize_vector(w, w);
            make_orthonormal_triad(u, v, w);
            const double b[16] = {u[0], u[1], u[2], 0, v[0], v[1], v[2], 0, w[0], w[1], w[2], 0, 0, 0, 0, 1};
            for (int k = 0; k < 16; k++) billboard[k] = b[k];
        }
    }
    g.push_overlay_attributes();  // the colour, line width and lighting come back at the pop
    g.enable(GLCapability::lighting, false);
    if (wave_settings.blending) {
        g.enable(GLCapability::blend, true);
        g.blend_function(gl_one, gl_one);
    }
    const double now = elapsed_T();
    refresh_active_soundwaves(now);
    int n = wave_settings.nsegments;
    if (n < 3 || n > 1022) n = 102;
    for (const Wave& w : waves) {
        if (!w.active) continue;
        // The wave emitted in this frame has age 0 and so radius 0; at speed 5 it has radius 10
        // after 2 clock units.
        const double s = (now - w.time) * wave_settings.c;
        g.push_matrix();
        g.translate(w.position[0], w.position[1], w.position[2]);
        g.scale(s, s, s);
        if (wave_settings.rotate) g.multiply_matrix(billboard);
        g.colour(float(w.colour[0]), float(w.colour[1]), float(w.colour[2]), 1);
        g.begin_primitive(3);
        for (int i = 0; i < n; i++) {
            // ring_angle turns the first vertex: with 90 and n = 4 the vertices lie at 90, 180,
            // 270 and 360 degrees.
            const double a = wave_settings.ring_angle * M_PI / 180 + i * 2 * M_PI / n;
            const double p[3] = {cos(a), sin(a), 0};
            g.vertex(p);
        }
        g.end_primitive();
        g.pop_matrix();
    }
    g.pop_attributes();
}
