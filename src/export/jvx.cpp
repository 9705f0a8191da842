// jvx.cpp — the JVX export.
#include "export/jvx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/drawn_file.h"
#include "export/export_pattern.h"
#include "export/obj_export.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "foundation/version.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "model/iterators.h"
#include "render/beads.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/tubes.h"

// Writes the knot as one XML document. output_knot_as_jvx opens the file, writes the head and then
// calls a writer for each kind of geometry that knot_drawing_mode asks for. A geometry is a
// counted point set followed by a counted face set that refers to the points by position. Tubes
// come from running the shared scene once for points and again for faces, cylinders are caught by
// a quad hook and cut lengthwise, and beads are scaled icosahedra. The drawing functions,
// component limits and par_silent are global, so they must be put back or widened again before the
// export ends.
double jvx_cylinder_max_length = 0.9;

namespace {
std::vector<double> jvx_cylinder_vertex;  // 2 x par_nseg points while one cylinder is drawn
// Counts points, not doubles: point i fills entries 3i to 3i + 2 of the buffer. It goes back to 0
// before each cylinder is drawn.
int jvx_cyl_index = 0;
// Carries the file to jvx_cylinder_out, whose callback signature has room for just a bead and a
// component.
FILE* jvx_stream = nullptr;

// Expects a component between 0 and 1; 0.2 becomes 51.
int rgb255(double c) { return round_to_long(255 * c); }
}  // namespace

// Leaves the model and geometries elements open; jvx_tail closes them after the last geometry.
void jvx_header(FILE* fp, const char* title) {
    char date[64];
    UTC(date, sizeof date);
    fputs("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\n", fp);
    fputs("<!DOCTYPE jvx-model SYSTEM \"https://nodarium.example.org/dtd/jvx-model.dtd\">\n", fp);
    fputs("<jvx-model>\n", fp);
    fprintf(fp, "  <meta generator=\"Nodarium %.4f (build %d%s)\"/>\n", static_cast<double>(nodarium_version_number),
            nodarium_build_number, nodarium_os_id);
    fprintf(fp, "  <meta date=\"%s\"/>\n", date);
    fputs("  <version type=\"dump\">0.10</version>\n", fp);
    fprintf(fp, "  <title>%s</title>\n", title);
    fputs("  <geometries>\n", fp);
}

void jvx_tail(FILE* fp) { fputs("  </geometries>\n</jvx-model>\n", fp); }

// n is written before the points themselves, so the caller must know the exact number in advance.
void jvx_pointSet_head(FILE* fp, int n) {
    fprintf(fp, "      <pointSet point=\"hide\" dim=\"3\">\n        <points num=\"%d\">\n", n);
}

void jvx_pointSet_tail(FILE* fp) {
    fputs("          <thickness>2.0</thickness>\n          <color type=\"rgb\">255 0 0</color>\n"
          "          <colorTag type=\"rgb\">255 0 255</colorTag>\n        </points>\n      </pointSet>\n",
          fp);
}

void jvx_faceSet_head(FILE* fp, int n) {
    fprintf(fp, "      <faceSet edge=\"show\" face=\"show\">\n        <faces num=\"%d\">\n", n);
}

// Closes the faces, then adds the edge style, a hidden bounding box with corners P and Q, and a
// centre at the origin.
void jvx_faceSet_tail(FILE* fp, const double colour[3], const double P[3], const double Q[3]) {
    fprintf(fp, "          <color type=\"rgb\">%d %d %d</color>\n", rgb255(colour[0]), rgb255(colour[1]),
            rgb255(colour[2]));
    // The edges get a grey opposite to the brightest channel, so dark faces have light edges:
    // (0.2, 0.4, 0.2) gives 255 * 0.6 = 153, while yellow gives 0, black.
    const int g = round_to_long(255 * (1 - std::max({colour[0], colour[1], colour[2]})));
    fputs("          <colorTag type=\"rgb\">255 0 255</colorTag>\n        </faces>\n        <edges>\n"
          "          <thickness>1.0</thickness>\n",
          fp);
    fprintf(fp, "          <color type=\"rgb\">%d %d %d</color>\n", g, g, g);
    fputs("          <colorTag type=\"rgb\">255 0 0</colorTag>\n        </edges>\n      </faceSet>\n"
          "      <bndbox visible=\"hide\">\n",
          fp);
    fprintf(fp, "        <p>%f %f %f</p>\n        <p>%f %f %f</p>\n", P[0], P[1], P[2], Q[0], Q[1], Q[2]);
    fputs("      </bndbox>\n      <center visible=\"hide\">\n        <p>0.0 0.0 0.0</p>\n      </center>\n", fp);
}

namespace {
int counted_quads = 0;
void count_quad() { counted_quads++; }
}  // namespace

void jvx_output_smooth(FILE* fp, int c, const double P[3], const double Q[3]) {
    const int n = links[c].last - links[c].first + 1;
    // In a closed tube each ring of points serves the quads on both sides, so one number fits
    // points and faces: 10 beads, 12 sides and 5 steps per bead give 600 of each.
    int total = n * par_nseg * par_ncur;
    // Confines the scene to component c. output_knot_as_jvx widens the limits again after the last
    // component.
    component_draw_lower_limit = component_draw_upper_limit = c;
    // an open tube has fewer quads than a closed one and one more ring of points: count them first,
    // so that the counts in the head are the counts that follow
    const bool open = !links[c].closed;
    if (open) {
        // A dry run: the scene is drawn with a style that writes nothing, and the hook put in
        // afterwards counts each finished quad.
        set_drawing_functions("nothing");
        pfun_end_quad = count_quad;
        counted_quads = 0;
        draw_file_scene();
        total = counted_quads;
    }
    total_number_of_things = total;
    num_last_wavefront_vertex = total - par_nseg;
    wavefront_output_normals = 0;
    fprintf(fp, "    <geometry name=\"Component #%d\">\n", c);
    // One extra point is the placeholder, and an open tube adds its closing ring: 540 quads with
    // 12 sides need 540 + 1 + 12 = 553 points.
    jvx_pointSet_head(fp, total + 1 + (open && total >= par_nseg ? par_nseg : 0));
    // the OBJ face writer counts points from 1: point 0 is a placeholder
    fputs("<p>0.0 0.0 0.0</p>\n", fp);
    fp_output = fp;
    set_drawing_functions("wavefront-1");
    draw_file_scene();
    // Writes the last ring of an open tube, which the count above has already allowed for. It must
    // come before the point set is closed.
    if (open) wavefront_pass1_end_open_tube();
    jvx_pointSet_tail(fp);
    jvx_faceSet_head(fp, total);
    // The second pass repeats the same scene, this time for the faces, whose indices rely on the
    // order in which the first pass wrote the points.
    set_drawing_functions("wavefront-2");
    draw_file_scene();
    fp_output = nullptr;
    jvx_faceSet_tail(fp, links[c].colour, P, Q);
    fputs("    </geometry>\n", fp);
}

void end_quad_jvx() {
    // Drops a quad that would overrun the buffer, and any quad that arrives while no cylinders are
    // being exported. With 12 sides there is room for 24 points, so a 13th quad is ignored.
    if (jvx_cyl_index + 2 > par_nseg * 2 || jvx_cylinder_vertex.empty()) return;
    // Corners d and a are stored next to each other as the two ends of one lengthwise edge;
    // jvx_cylinder_out reads them back as E and S.
    for (const double* v : {vertex_d, vertex_a}) {
        for (int k = 0; k < 3; k++) jvx_cylinder_vertex[3 * static_cast<size_t>(jvx_cyl_index) + k] = v[k];
        jvx_cyl_index++;
    }
}

void jvx_cylinder_out(int b, int c) {
    FILE* fp = jvx_stream;
    // written by hand, not through the quad writers: each cylinder asks itself
    if (drawing_file_stopped()) return;
    const int next = next_bead[b];
    double* p0 = location[b];
    double* p1 = location[next];
    // Length 3.6 with a limit of 0.9 gives 4 pieces. A short cylinder that rounds to 0 still gets
    // one piece, which also keeps the division by m valid.
    const int m = std::max(1, round_to_long(distanceBetween(p0, p1) / jvx_cylinder_max_length));
    jvx_cyl_index = 0;
    // This code runs when bit 0x2 or 0x4 is set. Bit 0x2 decides for plain ends, even if both are
    // set; the bevelled form also needs the beads before and after to shape its ends.
    if (!(knot_drawing_mode & 0x2))
        draw_bevelled_cylinder(location[prev_bead[b]], p0, p1, location[next_bead[next]], par_cradius);
    else
        draw_cylinder(p0, p1, par_cradius);
    // Each edge carries m + 1 points, both ends included: 12 edges in 4 pieces make 60 points and
    // 48 faces.
    const int pairs = jvx_cyl_index / 2, N = pairs * (m + 1);
    fprintf(fp, "    <geometry name=\"Cylinder #%d\">\n", b);
    jvx_pointSet_head(fp, N);
    for (int j = 0; j < pairs; j++) {
        const double* E = &jvx_cylinder_vertex[6 * static_cast<size_t>(j)];
        const double* S = E + 3;
        for (int t = 0; t <= m; t++) {
            const double s = static_cast<double>(t) / m;
            fprintf(fp, "<p>%.3f %.3f %.3f</p>\n", (1 - s) * E[0] + s * S[0], (1 - s) * E[1] + s * S[1],
                    (1 - s) * E[2] + s * S[2]);
        }
    }
    jvx_pointSet_tail(fp);
    // Point t of edge j has index j * (m + 1) + t, counted from 0, and the modulo joins the last
    // edge to the first. With 12 edges and m = 4, the face for j = 11, i = 0 is 55, 0, 1, 56.
    jvx_faceSet_head(fp, pairs * m);
    // wound like the beads and the tubes: counter-clockwise seen from outside
    for (int j = 0; j < pairs; j++)
        for (int i = 0; i < m; i++)
            fprintf(fp, "<f>%d %d %d %d</f>\n", j * (m + 1) + i, ((j + 1) * (m + 1) + i) % N,
                    ((j + 1) * (m + 1) + i + 1) % N, j * (m + 1) + i + 1);
    // This box spans the cylinder's own two bead positions, unlike tubes and beads, which are
    // given the extent of the whole knot.
    double lo[3], hi[3];
    min_vector(lo, p0, p1);
    max_vector(hi, p0, p1);
    jvx_faceSet_tail(fp, links[c].colour, lo, hi);
    fputs("    </geometry>\n", fp);
}

void jvx_output_cylinders() {
    jvx_cylinder_vertex.assign(6 * static_cast<size_t>(std::max(par_nseg, 1)), 0.0);
    const EmitFunction begin = pfun_begin_quad, end = pfun_end_quad;
    const EmitVectorFunction normal = pfun_normal, vertex = pfun_vertex;
    // The hook takes its corners straight from vertex_a and vertex_d, so the other three functions
    // have nothing to do.
    pfun_begin_quad = do_nothing_function;
    pfun_normal = pfun_vertex = do_nothing_with_vect;
    pfun_end_quad = end_quad_jvx;
    for_all_cylinders(jvx_cylinder_out);
    pfun_begin_quad = begin;
    pfun_end_quad = end;
    pfun_normal = normal;
    pfun_vertex = vertex;
    // An empty buffer is also the sign by which end_quad_jvx ignores quads.
    jvx_cylinder_vertex.clear();
    jvx_cylinder_vertex.shrink_to_fit();
}

void jvx_draw_icos_tri(FILE* fp, int i, int j, int k) { fprintf(fp, "<f>%d %d %d</f>\n", i, j, k); }

void jvx_output_beads(FILE* fp, const double P[3], const double Q[3]) {
    // Indices into icos_vert, counted from 0. The counts 12 and 20 written below must agree with
    // the two tables.
    static const int faces[20][3] = {{9, 10, 11}, {10, 4, 8}, {9, 11, 7}, {11, 8, 6}, {9, 7, 3},
                                     {7, 6, 1},   {9, 3, 5},  {3, 1, 0},  {9, 5, 10}, {5, 0, 4},
                                     {8, 11, 10}, {2, 8, 4},  {6, 7, 11}, {2, 6, 8},  {1, 3, 7},
                                     {2, 1, 6},   {0, 5, 3},  {2, 0, 1},  {4, 10, 5}, {2, 4, 0}};
    const double yellow[3] = {1, 1, 0};
    // The stop is tested between beads, so a bead once begun is written whole.
    for (int b = 0; b < number_of_beads && !drawing_file_stopped(); b++) {
        fprintf(fp, "    <geometry name=\"Bead #%d\">\n", b);
        jvx_pointSet_head(fp, 12);
        for (const auto& v : icos_vert)
            fprintf(fp, "<p>%f %f %f</p>\n", v[0] * par_bradius + location[b][0], v[1] * par_bradius + location[b][1],
                    v[2] * par_bradius + location[b][2]);
        jvx_pointSet_tail(fp);
        jvx_faceSet_head(fp, 20);
        for (const auto& f : faces) jvx_draw_icos_tri(fp, f[0], f[1], f[2]);
        jvx_faceSet_tail(fp, yellow, P, Q);
        fputs("    </geometry>\n", fp);
    }
}

void output_knot_as_jvx(const char* file, int npar) {
    if (number_of_components < 1) {
        complain("!Nothing to output!");
        return;
    }
    char name[300];
    name_with_extension(name, sizeof name, npar >= 1 ? file : "knot", ".jvx");
    FILE* fp;
    if (!open_file(name, "w", &fp)) return;
    // Done before the header, so a failure can abandon the file with nothing yet written to it.
    if (!fix_twist_if_smart(1)) {
        abandon_file(fp);
        complain("!`%s' not written", name);
        return;
    }
    jvx_header(fp, name);
    // Saves the current drawing functions; the call with 1 near the end restores them.
    save_restore_drawing_function(0);
    // The tube passes use the OBJ writers; these strings wrap their points and faces in the
    // elements this format needs.
    snprintf(pointset_prefix, sizeof pointset_prefix, "<p>");
    snprintf(pointset_postfix, sizeof pointset_postfix, "</p>");
    snprintf(faceset_prefix, sizeof faceset_prefix, "<f>");
    snprintf(faceset_postfix, sizeof faceset_postfix, "</f>");
    double P[3], Q[3];
    // The upper corner is the first argument, so Q is the maximum and P the minimum.
    find_link_extent(Q, P);
    drawing_file_begins();
    const int silent = par_silent;
    par_silent = 1;
    if (knot_drawing_mode & 0x1)
        for (int c = 0; c < number_of_components && !drawing_file_stopped(); c++) jvx_output_smooth(fp, c, P, Q);
    // The mode is a set of bits, so kinds can be combined: 0x12 writes cylinders and then beads.
    if (knot_drawing_mode & 0x6) {
        jvx_stream = fp;
        jvx_output_cylinders();
        jvx_stream = nullptr;
    }
    if (knot_drawing_mode & 0x10) jvx_output_beads(fp, P, Q);
    par_silent = silent;
    save_restore_drawing_function(1);
    component_draw_lower_limit = 0;
    component_draw_upper_limit = 1000000000;
    jvx_tail(fp);
    if (close_drawn_file(fp, name)) report_written(name);
}
