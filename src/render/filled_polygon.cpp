// filled_polygon.cpp — the filled knot polygon and the `tess` command.
#include "render/filled_polygon.h"

#include <cstdio>
#include <cstring>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/component_hues.h"
#include "model/arrays.h"
#include "render/component_colours.h"
#include "render/view_rotation.h"
#include "graphics/graphics.h"

// Projects the closed components onto the plane facing the viewer and hands their beads as
// contours to a cached tessellator, which fills the region by a winding rule. The commands change
// only globals and mark par_dirty; draw_eofill_polygon reads them at the next drawing. The rule is
// fixed when the tessellator is made, so a change of rule deletes the object and the next drawing
// makes another. Crossing vertices come back through combineCallback into storage that each
// drawing reuses from the start.
void* tessellation_obj = nullptr;
double tess_winding_rule = tess_winding_odd;
double tessOffset[3] = {0, 0, -22};
double tessColour[3] = {0, 0, 0};
int tessColourByLastComponent = 0;
std::deque<std::array<double, 3>> tess_combine;
int tess_combine_index = 0;

const char* const tess_rule_names[tess_rule_count] = {"odd", "non zero", "positive", "negative", "abs >= 2"};

namespace {
// the next drawing makes a tessellator with the rule then in force
void drop_tessellator() {
    if (tessellation_obj) graphics().tess_delete(tessellation_obj);
    tessellation_obj = nullptr;
}
}  // namespace

void combineCallback(double coords[3], void*[4], float[4], void** out) {
    // a deque keeps the slots already handed out where they are while it grows, so every crossing
    // vertex of one drawing has a place of its own
    if (tess_combine_index >= static_cast<int>(tess_combine.size())) tess_combine.emplace_back();
    // The array is not shrunk between drawings: after one with 12 crossings, the next fills those
    // 12 slots again before the deque grows.
    std::array<double, 3>& slot = tess_combine[tess_combine_index++];
    for (int k = 0; k < 3; k++) slot[k] = coords[k];
    *out = slot.data();
}

void draw_eofill_polygon() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.push_matrix();
    g.translate(tessOffset[0], tessOffset[1], tessOffset[2]);
    if (!tessellation_obj) tessellation_obj = g.tess_create(tess_winding_rule, combineCallback);
    g.enable(GLCapability::lighting, false);
    tess_combine_index = 0;
    set_component_colours(0);
    // rotL is stored by columns, so these three elements are its third row: the model direction
    // that the rotation turns onto the eye's z axis. The projection below relies on its having
    // unit length.
    const double n[3] = {rotL[2], rotL[6], rotL[10]};
    void* tess = tessellation_obj;
    if (tess) g.tess_begin_polygon(tess, n);
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& f = links[c];
        // An open component bounds no region. Skipping it before the colour call also keeps its
        // colour from becoming the last one set.
        if (!f.closed) continue;
        const double* rgb = tessColourByLastComponent == 1 ? f.colour : tessColour;
        g.colour(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2]), 1.0f);
        if (!tess) continue;
        g.tess_begin_contour(tess);
        for (int b = f.first; b <= f.last; b++) {
            // the tessellator keeps these pointers until the polygon ends
            double* q = spare_bead_buffer[b];
            // Removes the part of the bead along n. With n = (0, 0, 1), bead (3, 4, 5) has along =
            // 5 and becomes (3, 4, 0).
            const double along = dot(location[b], n);
            for (int k = 0; k < 3; k++) q[k] = location[b][k] - along * n[k];
            g.tess_vertex(tess, q);
        }
        g.tess_end_contour(tess);
    }
    if (tess) g.tess_end_polygon(tess);
    g.enable(GLCapability::lighting, true);
    g.pop_matrix();
}

void setTessWindingRule(int n) {
    if (n < 0 || n >= tess_rule_count) {
        complain("bad value (should be from 0 to 4)");
        return;
    }
    drop_tessellator();
    // GLU numbers its winding rules consecutively, so n is an offset: n = 2 gives 100132, the
    // positive rule.
    tess_winding_rule = tess_winding_odd + n;
    snprintf(output_buffer, sizeof output_buffer, "tessellation mode set to `%s'\n", tess_rule_names[n]);
    output_it(output_buffer);
    par_dirty = 1;
}

void resetTess() {
    tessOffset[0] = tessOffset[1] = 0;
    tessOffset[2] = -22;
    tess_winding_rule = tess_winding_odd;
    tessColour[0] = tessColour[1] = tessColour[2] = 0;
    tessColourByLastComponent = 0;
    drop_tessellator();
    par_dirty = 1;
}

void setTessColour(char* word) {
    if (strcmp(word, "last") == 0) {
        tessColourByLastComponent = 1;
    } else {
        double rgb[3];
        // A name that is not recognised leaves both the old colour and the colouring mode in
        // force.
        if (get_colour_by_name(word, rgb)) {
            for (int k = 0; k < 3; k++) tessColour[k] = rgb[k];
            tessColourByLastComponent = 0;
        }
    }
    par_dirty = 1;
}

void setTessOffset(int count, double x, double y, double z) {
    // count is one more than the numbers given. With count 2 and x = -30 the offset becomes (0, 0,
    // -30).
    if (count == 4) {
        tessOffset[0] = x;
        tessOffset[1] = y;
        tessOffset[2] = z;
    } else if (count == 2) {
        // a lone number is the distance along z
        tessOffset[0] = tessOffset[1] = 0;
        tessOffset[2] = x;
    }
    par_dirty = 1;
}
