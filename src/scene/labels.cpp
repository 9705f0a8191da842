// labels.cpp — bead and component labels.
#include "scene/labels.h"

#include <cmath>
#include <cstdio>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "model/arrays.h"
#include "scene/display_options.h"
#include "scene/render_services.h"
#include "workbench/blocks.h"

// Writes bead and component labels into the scene. draw_bead_labels is the entry: graph mode gets
// bare bead numbers, otherwise par_label_mode sends each component without flag 2 to
// drawComponentLabel (3 and 5), to drawBeadLabels (4) or through a loop that gives its beads a
// leader line and a text. That loop places labels in model space along the screen's axes taken
// from rotL, while the two helpers go through window coordinates, where offsets count in pixels.
// Block labels follow once the components are done.
double label_offset[3] = {0.0, 0.0, 0.0};

void reset_label_offset() {
    for (double& v : label_offset) v = 0.0;
}

namespace {
double dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void leader(const double a[3], const double b[3]) {
    scene_emit_line(a, b);
}

// a text at a model point after a trip to the window and back, as the component labels are placed
void window_text(const double p[3], const char* s, double dx, double dy) {
    double w[3], q[3];
    scene_project(w, p);
    // Only x and y move, so the text keeps the projected depth of its model point.
    w[0] += dx;
    w[1] += dy;
    scene_unproject(q, w);
    draw_prop_text2(BitmapFont::helvetica_18, q[0], q[1], q[2], s);
}
}  // namespace

// The label goes across the edge as seen on screen: up or down when the edge runs mostly sideways,
// otherwise right or left, and on the side where the bead lies from the model's origin. With
// radius 0.5 the distance is 1.522, so a bead at (0, 2, 0) with a sideways edge and Y = (0, 1, 0)
// gets its label at y = 3.522. Only on the left does the text point differ from the leader's end,
// by a further 0.6.
void bead_label_place(const double bead[3], const double edge[3], const double X[3], const double Y[3],
                      double radius, double end[3], double text_at[3]) {
    const double a = dot3(edge, X), v = dot3(edge, Y), R = radius + 1.022;
    if (std::fabs(a) > std::fabs(v)) {
        const double s = dot3(bead, Y) > 0 ? R : -R;
        for (int k = 0; k < 3; k++) text_at[k] = end[k] = bead[k] + s * Y[k];
    } else if (dot3(bead, X) > 0) {
        for (int k = 0; k < 3; k++) text_at[k] = end[k] = bead[k] + R * X[k];
    } else {
        for (int k = 0; k < 3; k++) {
            end[k] = bead[k] - R * X[k];
            text_at[k] = end[k] - 0.6 * X[k];
        }
    }
}

// An empty name falls back to the number alone; snprintf cuts a long name so that the text and its
// terminator fit in size bytes.
void component_label_text(int c, char* out, int size) {
    if (links[c].name[0]) snprintf(out, static_cast<size_t>(size), "%s (%d)", links[c].name, c);
    else snprintf(out, static_cast<size_t>(size), " Comp #%d", c);
}

void drawComponentLabel(int c, double r, const double z[3], bool numbers_only) {
    const FilamentC& f = links[c];
    char text[32];
    double p[3];
    if (f.closed) {
        // The middle of the closing edge, between the last bead and the first; numbers_only makes
        // no difference for a closed component.
        for (int k = 0; k < 3; k++) p[k] = (location[f.first][k] + location[f.last][k]) / 2 + r * z[k];
        snprintf(text, sizeof text, "%d", c);
        window_text(p, text, 0, 0);
        return;
    }
    for (int k = 0; k < 3; k++) p[k] = location[f.first][k] + r * z[k];
    snprintf(text, sizeof text, numbers_only ? "%d" : "f%d", c);
    window_text(p, text, 0, 0);
    if (numbers_only) return;
    for (int k = 0; k < 3; k++) p[k] = location[f.last][k] + r * z[k];
    snprintf(text, sizeof text, "l%d", c);
    window_text(p, text, 0, 0);
}

void drawBeadLabels(int c) {
    if (c == 0) scene_colour(bead_label_colour_c);
    const FilamentC& f = links[c];
    auto label = [](const double p[3], const char* s) {
        // Half the text's width and 9 pixels, half the nominal height of the 18-point font, centre
        // the text on the point before the user's offset is added.
        window_text(p, s, -gloot_strwidth2(BitmapFont::helvetica_18, s) / 2.0 + label_offset[0], -9 + label_offset[1]);
    };
    char text[32];
    double p[3];
    for (int k = 0; k < 3; k++) p[k] = (location[f.first][k] + location[next_bead[f.first]][k]) / 2;
    snprintf(text, sizeof text, "F %d", c);
    label(p, text);
    if (f.last - f.first >= 3) {
        // The last edge of a closed component leads from its last bead back to its first; in an
        // open one with beads 0 to 3 it joins 2 and 3. Components of fewer than four beads get no
        // L marker.
        const int a = f.closed ? f.first : prev_bead[f.last];
        for (int k = 0; k < 3; k++) p[k] = (location[a][k] + location[f.last][k]) / 2;
        snprintf(text, sizeof text, "L %d", c);
        label(p, text);
    }
    for (int b = f.first; b <= f.last; b++) {
        snprintf(text, sizeof text, "%d", b);
        label(location[b], text);
    }
}

void draw_bead_labels() {
    if (!doing_graphics) return;
    char text[64];
    if (par_graph_mode) {
        scene_colour(bead_label_colour_a);
        for (int i = 0; i < number_of_beads; i++) {
            snprintf(text, sizeof text, "  %d", i);
            draw_fw_text(location[i][0], location[i][1], location[i][2], text);
        }
        return;
    }
    const double X[3] = {rotL[0], rotL[4], rotL[8]}, Y[3] = {rotL[1], rotL[5], rotL[9]},
                 Z[3] = {rotL[2], rotL[6], rotL[10]};
    if (number_of_components < 1) return;
    // The thicker of the two radii plus a margin, so that the push along Z brings the number out
    // in front of the tube.
    const double r = (par_sradius > par_cradius ? par_sradius : par_cradius) + 0.2;
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& f = links[c];
        if (f.flags & 2) continue;
        if (par_label_mode == 5 || par_label_mode == 3) {
            drawComponentLabel(c, r, Z, par_label_mode == 5);
            continue;
        }
        if (par_label_mode == 4) {
            drawBeadLabels(c);
            continue;
        }
        for (int b = f.first; b <= f.last; b++) {
            const int k = b - f.first;
            double e[3], end[3], at[3];
            for (int j = 0; j < 3; j++) e[j] = location[next_bead[b]][j] - location[b][j];
            bead_label_place(location[b], e, X, Y, par_radius_cylinder, end, at);
            scene_colour(bead_label_colour_b);
            leader(location[b], end);
            scene_colour(bead_label_colour_c);
            // Masses are shown as whole hundredths: 0.25 is written as 25.
            const int m = static_cast<int>(std::lround(mass[b] * 100));
            if (par_label_mode == 0) snprintf(text, sizeof text, "%d", b);
            else if (par_label_mode == 1) snprintf(text, sizeof text, "%d", m);
            else if (par_label_mode == 2) snprintf(text, sizeof text, "%d:%d", b, m);
            else text[0] = 0;
            // A mode outside 0 to 5 leaves the text empty, and the bead keeps its leader line
            // alone.
            if (text[0]) draw_fw_text(at[0], at[1], at[2], text);
            if (component_label_at(k)) {
                double w[3], n[3], q[3];
                // n is perpendicular to the edge, so the component's label stands beside the next
                // bead (b plus e), 3.5 tube radii off the edge. The bead's own text is already
                // drawn, which frees the buffer for reuse.
                perp_vector(w, e);
                cross(n, w, e);
                normalize_vector(n, n);
                for (int j = 0; j < 3; j++) q[j] = location[b][j] + e[j] + 3.5 * par_radius_cylinder * n[j];
                scene_colour(bead_label_colour_d);
                leader(location[b], q);
                component_label_text(c, text, sizeof text);
                draw_fw_text(q[0], q[1], q[2], text);
            }
        }
    }
    if (drawingBlocks) {
        scene_colour(block_label_colour);
        drawBlockLabels(X, Y);
    }
}
