// draw.cpp — the knot drawing.
#include "render/draw.h"
#include "files/native_file.h"

#include <cmath>
#include <vector>

#include "foundation/parameters.h"

int knot_drawing_mode = 1;
int per_component_ncur_nseg = 0;
int max_par_ncur = 60;
int max_par_nseg = 40;
bool cbc_mode_enabled = false;
bool drawing_head_of_knot = false;
int draw_symmetry_N = 0;
bool show_silhouette_edges = false;
double radius_cylinder_last_draw_smooth = 0.0;
double radius_cylinder_last_draw_cylinders = 0.0;
double minimum_deltaT = -1.0;

namespace {
// cosines and sines of the facet angles around a cylinder
std::vector<double> cyl_cos, cyl_sin;
}  // namespace

void initialize_cos_sin_cyl() {
    const int n = par_nseg > 0 ? par_nseg : 1;
    cyl_cos.assign(n + 1, 0.0);
    cyl_sin.assign(n + 1, 0.0);
    for (int k = 0; k <= n; k++) {
        const double angle = 2.0 * M_PI * k / n;
        cyl_cos[k] = cos(angle);
        cyl_sin[k] = sin(angle);
    }
}

// The polygon tessellator is not built yet: it keeps no options.
void resetTess() {}

void setTessWindingRule(int) {}

// the window drawing is not built yet, so there is nothing to emit into
void draw_cylinder(double*, double*, double) {}

void draw_bead(double*, double) {}

void bns() {
    if (knot_drawing_mode & 0x1) knot_drawing_mode = 18;
}

// The custom colours come with the `cbc` command; until then a file's section is stepped over.
int handle_CBC1_section(FILE* f) { return skip_section_payload(f, "CBC1"); }
// Nothing is kept to write yet.
void save_CBC1_section(FILE*) {}

int drawing_function_is_broken = 0;

void drawLineLoop(const double*, const double (*)[3], int, bool) {}

void drawLine(const double*, const double*) {}
