// specials.cpp — the specials and overlays.
#include "scene/specials.h"

#include "dynamics/rotors.h"
#include "foundation/parameters.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/view_rotation.h"

double label_offset[3] = {0.0, 0.0, 0.0};
bool vwt_string_blank = false;
bool trigger_alpha_on_colour = false;
int clip_plane_on = 0;

// The overlays are drawn in the view window, which is not built yet: they keep no settings until then.
void set_special_mode(const char*, const char*, int) {}

void reset_specials() {}

void init_3d_display_options(int) {}

void init_view_window_texts() {}

double ochmax = 254.0;

void utility_sphere_init() {
    for (double& c : utility_sphere_centre) c = 0.0;
    utility_sphere_radius = 6.0;
}

int show_utility_sphere = 0;

void set_special_mode_from_panel(int old, int* value) {
    if (!value) return;
    show_utility_sphere = (*value & 0x400) ? 1 : 0;
    if (*value != old) refresh_view_window();
}

void wireHandle(const double*, int, double) {}

void rotor_draw(rotor* r) {
    if (!(r->flags & 8)) return;
    drawLineLoop(r->colour, r->points, r->npoints, r->flags & 1);
    if (!(r->flags & 2)) return;
    if (r->attachment && r->held_bead < number_of_beads) drawLine(r->handle, location[r->held_bead]);
    wireHandle(r->handle, r->flags & 4 ? 1 : 0, rotor_scale);
}

void rotor_draw() {
    for (rotor* r = first_rotor; r; r = r->next) rotor_draw(r);
}

void draw_specials() {
    if (special_mode & 0x20000000) rotor_draw();
}

int show_background_image = 0;
int vpshow = 0;
int shadowComponent = 0;
double grid_z = 0.0;

// No background image can be loaded yet.
void draw_background_image() {}

// The camera readouts come with the specials that choose them.
void draw_specials_camera() {}

// No viewport overlay objects exist yet.
void draw_viewport_objects() {}

// The test solids come with the solids of the specials.
void polyhedraTest() {}

void normal_to_viewer() {
    double n[3] = {rotL[2], rotL[6], rotL[10]};
    pfun_normal(n);
}
