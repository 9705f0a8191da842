// mesh_writers.cpp — the STL export.
#include "export/mesh_writers.h"

#include <cstdint>
#include <cstring>

#include "export/drawn_file.h"
#include "export/export_pattern.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"

// Turns the quads of the smooth tube into STL triangles, as text or as 50-byte binary records.
// output_knot_to_STL checks the knot, opens the file, computes the shift and runs the scene in the
// StL style; StL_end_polygon then moves and scales each quad and hands two triangles to
// output_StL_facet. That function writes to fp_output and also gathers the facet count and the
// extent, which must therefore be reset before the scene is drawn. Scale, margin, ordering and
// flavour persist from one export to the next until they are changed or reset_StL is called.
double stl_scale = 1.0;
double stl_margin = 0.5;
int stl_vertex_ordering = 2;
int stl_flavour = 1;
int show_StL_bound = 0;
double stl_offset[3] = {0, 0, 0};
int stl_number_of_facets = 0;

const char* const nodarium_web_address = "https://nodarium.example.org";

namespace {
// The extent of the vertices as written, after shift and scale.
double stl_min[3], stl_max[3];

// Writes the lowest byte first whatever the machine's own byte order, and moves p past the four
// bytes. 1.0 has the bits 0x3F800000 and becomes 00 00 80 3F.
void put_float(unsigned char*& p, double v) {
    const float f = static_cast<float>(v);
    uint32_t bits;
    memcpy(&bits, &f, 4);
    for (int k = 0; k < 4; k++) *p++ = static_cast<unsigned char>(bits >> (8 * k));
}

// The same byte order as put_float, but the caller's pointer stays where it is. 2400 is 0x960 and
// becomes 60 09 00 00.
void put_u32(unsigned char* p, uint32_t v) {
    for (int k = 0; k < 4; k++) p[k] = static_cast<unsigned char>(v >> (8 * k));
}

// the 80 bytes before the facet count
void binary_header(unsigned char header[80]) {
    char date[64];
    UTC(date, sizeof date);
    char text[160];
    snprintf(text, sizeof text, "Created by Nodarium (%s) %s\n", nodarium_web_address, date);
    // Newlines pad a text shorter than the field; a longer one is cut at 80 bytes, and no
    // terminating zero is stored.
    memset(header, '\n', 80);
    const size_t n = strlen(text);
    for (size_t i = 0; i < n && i < 80; i++) header[i] = text[i] == '\r' ? '\n' : static_cast<unsigned char>(text[i]);
    // A form feed ends the field when the text leaves the last byte free.
    if (n < 79) header[79] = 0x0C;
}

// Packs the colour into 16 bits: the top bit set, then five bits each for red, green and blue.
// Pure red gives 0x8000 + 1024 * 31 = 0xFC00. Components must lie between 0 and 1, or one field
// would spill into the next.
uint16_t facet_attribute() {
    if (stl_flavour != 4) return 0;
    const int c = component_being_drawn_now;
    // With no valid component the colour bits stay 0 and the top bit is still set.
    if (c < 0 || c >= number_of_components) return 0x8000;
    const double* rgb = links[c].colour;
    return static_cast<uint16_t>(0x8000 + 1024 * round_to_long(31 * rgb[0]) + 32 * round_to_long(31 * rgb[1]) +
                                 round_to_long(31 * rgb[2]));
}
}  // namespace

void set_StL_ordering(const char* word) {
    if (scom_igcase(word, "cw")) stl_vertex_ordering = 1;
    else if (scom_igcase(word, "ccw")) stl_vertex_ordering = 2;
    else {
        complain("!Unknown option, choose from CW or CCW.");
        return;
    }
    output_it("Vertex ordering set to ");
    // The optional C in front of the fixed text turns CW into CCW.
    if (stl_vertex_ordering == 2) output_it("C");
    output_it("CW as seen from outside.\n");
}

void set_StL_flavour(const char* word) {
    if (scom_igcase(word, "ascii")) {
        stl_flavour = 1;
        output_it("StL flavour set to ASCII.\n");
    } else if (scom_igcase(word, "binary")) {
        stl_flavour = 2;
        output_it("StL flavour set to binary.\n");
    } else if (scom_igcase(word, "colour") || scom_igcase(word, "color")) {
        stl_flavour = 4;
        output_it("StL flavour set to colour.\n");
    } else {
        // An unknown word leaves the flavour as it was.
        complain("!unknown option, choose from ascii, binary, or colour");
    }
}

void set_StL_offset(double upper[3]) {
    double max[3], min[3];
    find_link_extent(max, min);
    // With radius 0.4 and margin 0.5 the room is 0.9. If the lowest bead is at -5, the offset is
    // -5.9, the bead lands at 0.9 and the tube's surface at 0.5, the margin, before scaling.
    const double room = par_radius_cylinder + stl_margin;
    for (int k = 0; k < 3; k++) {
        stl_offset[k] = min[k] - room;
        upper[k] = max[k] + room;
    }
}

void output_StL_facet(const double* p0, const double* p1, const double* p2) {
    double e1[3], e2[3], c[3], n[3];
    // The normal is taken from the points in the order given, before any swap, so it is the same
    // for both orderings.
    sub_vector(e1, p1, p0);
    sub_vector(e2, p2, p0);
    cross(c, e1, e2);
    new_normal_vector(n, c, __LINE__, __FILE__);
    const double* v[3] = {p0, p1, p2};
    // Exchanging the last two vertices reverses the winding and keeps p0 first.
    if (stl_vertex_ordering == 1) {
        v[1] = p2;
        v[2] = p1;
    }
    if (stl_flavour == 1) {
        fprintf(fp_output, "facet normal %f %f %f\nouter loop\n", n[0], n[1], n[2]);
        for (const double* p : v) fprintf(fp_output, "vertex %f %f %f\n", p[0], p[1], p[2]);
        fputs("endloop\nendfacet\n", fp_output);
    } else if (stl_flavour == 2 || stl_flavour == 4) {
        // Twelve floats take 48 bytes, the normal first and then the three vertices; the attribute
        // fills the last two, low byte first.
        unsigned char facet[50], *p = facet;
        for (int k = 0; k < 3; k++) put_float(p, n[k]);
        for (const double* q : v)
            for (int k = 0; k < 3; k++) put_float(p, q[k]);
        const uint16_t a = facet_attribute();
        p[0] = static_cast<unsigned char>(a & 0xFF);
        p[1] = static_cast<unsigned char>(a >> 8);
        fwrite(facet, 1, sizeof facet, fp_output);
    }
    for (const double* q : v) {
        max_vector(stl_max, stl_max, q);
        min_vector(stl_min, stl_min, q);
    }
    stl_number_of_facets++;
}

void StL_end_polygon() {
    // Quads drawn while no export has its stream set are ignored.
    if (!fp_output) return;
    double a[3], b[3], c[3], d[3];
    // The moved corners go into local copies, so the shared vertex arrays keep their knot
    // coordinates.
    const double* corners[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    double* out[4] = {a, b, c, d};
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 3; k++) out[i][k] = (corners[i][k] - stl_offset[k]) * stl_scale;
    // The quad is split along the diagonal from a to c, and both triangles keep its direction of
    // winding.
    output_StL_facet(a, b, c);
    output_StL_facet(c, d, a);
}

void output_knot_to_STL(const char* file, const char*, int npar, double scale, double margin) {
    if (number_of_components < 1) {
        complain("!nothing to output");
        return;
    }
    // The mode must be exactly 1; smooth tubes combined with beads or cylinders are refused as
    // well.
    if (knot_drawing_mode != 1) {
        complain("!only works for smooth tubes drawing mode");
        return;
    }
    for (int c = 0; c < number_of_components; c++)
        if (!links[c].closed) {
            complain("!open ended components not supported yet");
            return;
        }
    // a refused scale changes no file: it is checked before anything is opened
    if (npar >= 2 && !(scale > 0)) {
        complain("!Scale must be positive.");
        return;
    }
    char name[300];
    name_with_extension(name, sizeof name, file && file[0] ? file : "knot", ".stl");
    FILE* stream;
    if (!open_file(name, stl_flavour == 1 ? "w" : "wb", &stream)) return;
    // Taken over once the file is open, so a failed open leaves the stored settings unchanged.
    if (npar >= 2) stl_scale = scale;
    if (npar >= 3) stl_margin = margin;
    // The extent starts inside out, so the first vertex replaces both corners.
    set_vector(stl_min, 1e8, 1e8, 1e8);
    set_vector(stl_max, -1e8, -1e8, -1e8);
    double upper[3];
    // Needs the margin set just above, and must precede the drawing, which subtracts stl_offset
    // from each corner.
    set_StL_offset(upper);
    snprintf(output_buffer, sizeof output_buffer,
             "Vertex_StL = %f * [Vertex_ND - (%f, %f, %f)], using margin of %f ND units.\n", stl_scale,
             stl_offset[0], stl_offset[1], stl_offset[2], stl_margin);
    output_it(output_buffer);
    fix_twist_if_smart(1);
    save_restore_drawing_function(0);
    set_drawing_functions("StL");
    // Two facets for each quad: 100 beads, 12 sides and 5 steps per bead give 12000.
    const int expected = 2 * par_nseg * par_ncur * number_of_beads;
    stl_number_of_facets = 0;
    if (stl_flavour == 1) {
        fprintf(stream, "solid %s\n", name);
    } else {
        unsigned char header[84];
        binary_header(header);
        // The count precedes the facets in the file, so the expected number goes in now and is
        // corrected after drawing if it differs.
        put_u32(header + 80, static_cast<uint32_t>(expected));
        fwrite(header, 1, sizeof header, stream);
    }
    fp_output = stream;
    drawing_file_begins();
    draw_file_scene();
    fp_output = nullptr;
    // An interrupted export ends here, without the count correction or the report, but the drawing
    // functions are still restored.
    if (drawing_file_interrupted()) {
        close_drawn_file(stream, name);
        save_restore_drawing_function(1);
        return;
    }
    if (stl_flavour == 1) {
        fputs("endsolid\n", stream);
    } else if (stl_number_of_facets != expected) {
        // the count in the header is the one the file holds
        unsigned char count[4];
        put_u32(count, static_cast<uint32_t>(stl_number_of_facets));
        // Byte 80 is where the count starts, right behind the text field.
        if (fseek(stream, 80, SEEK_SET) == 0) fwrite(count, 1, 4, stream);
    }
    if (stl_number_of_facets != expected)
        complain("!Warning: error in number of facets (expected %d, output %d).", expected, stl_number_of_facets);
    const bool written = close_file(stream);
    // Restored before the result of closing is tested, so a failed close does not leave the StL
    // style active.
    save_restore_drawing_function(1);
    if (!written) return;
    snprintf(output_buffer, sizeof output_buffer,
             "Model extent: %f < x < %f, %f < y < %f, %f < z < %f.\nVertices ordered ", stl_min[0], stl_max[0],
             stl_min[1], stl_max[1], stl_min[2], stl_max[2]);
    output_it(output_buffer);
    if (stl_vertex_ordering == 2) output_it("C");
    output_it("CW as seen from outside. ");
    output_it(stl_flavour == 1 ? "ASCII" : stl_flavour == 2 ? "Binary" : "Colour");
    snprintf(output_buffer, sizeof output_buffer, " StL data (%d facets) written to file `%s'.\n",
             stl_number_of_facets, name);
    output_it(output_buffer);
    if (stl_min[0] <= 0 || stl_min[1] <= 0 || stl_min[2] <= 0)
        output_it("Non-positive vertex coordinates, you should increase the value of the margin.\n");
}

// stl_offset is not touched, because each export computes it afresh.
void reset_StL() {
    stl_scale = 1.0;
    stl_margin = 0.5;
    stl_vertex_ordering = 2;
    stl_flavour = 1;
    show_StL_bound = 0;
}
