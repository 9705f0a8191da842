// obj_materials.cpp — the OBJ export with materials.
#include "export/obj_materials.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "export/drawn_file.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "model/knot_name.h"
#include "render/tube_mesh.h"

// Builds the tube mesh of each component in memory and writes it as an OBJ file, optionally with a
// material file and scaled to a chosen size. The outer exportOBJ checks the knot and opens the
// files; the stream version installs callbacks that gather points while drawFilamentC generates
// the tube, stores one record per component, then writes points before faces. The callbacks work
// through file-level variables, so two exports cannot overlap. Face indices come from each
// record's offset, which has to agree with the number of points the component added.
int export_up_axis = 2;
int export_materials = 0;
// Index into unit_words; 0 means the knot keeps its own scale.
int export_size_unit = 0;
// The wanted diameter, a bare number: the unit appears in messages here but does not enter the
// scale factor.
double export_size = 0;

namespace {
// The order is tied to export_size_unit, and setSize searches entries 1 to 5.
const char* const unit_words[] = {"none", "m", "cm", "mm", "ft", "in"};
const char* const axis_letters[] = {"x", "y", "z"};

// What the face writing needs to know about a component after its points have gone into the common
// list.
struct ComponentRecord {
    std::string name;
    int nseg = 0, ncur = 0, beads = 0;
    double twist = 0;
    bool closed = false;
    // offset is the number of points stored by earlier components; quads is 0 for a component
    // without a tube.
    int offset = 0, quads = 0;
    // Triangles of the end cap as indices within one ring; when empty, the caps are written as
    // single polygons.
    std::vector<int> cap;
    bool shares_first_ring = false;  // a closed tube whose last faces end on its first ring
    int closing_turn = 0;            // closing ring's point j is the first ring's point (j + turn) mod nseg
};

// the turn t that brings the closing ring's points nearest the first ring's: closing[j] ~ first[(j + t) mod n]
int closest_turn(const double* closing, const double* first, int n) {
    // Tries each of the n turns and keeps the smallest sum of squared distances; on a tie the
    // smaller turn wins. With n = 4 and closing point 0 lying on first point 1, the result is 1.
    int best = 0;
    double best_sum = 0;
    for (int t = 0; t < n; t++) {
        double sum = 0;
        for (int j = 0; j < n; j++)
            for (int k = 0; k < 3; k++) {
                const double d = closing[3 * j + k] - first[3 * ((j + t) % n) + k];
                sum += d * d;
            }
        if (t == 0 || sum < best_sum) best = t, best_sum = sum;
    }
    return best;
}

// the collection of one export
std::vector<double> all_points;        // x y z of every point, components in order
std::vector<ComponentRecord> records;  // one per component
// Each quad adds one point, so entry q lies on the ring after the one quad q starts from.
std::vector<double> quad_points;       // the fourth corners of the component being generated
std::vector<double> quad_first_ring;   // the first corners of its first nseg quads
std::vector<double> reported_ring;     // the first ring the generator reported (open components)
std::vector<int> reported_cap;
bool ring_reported = false;
ComponentRecord current;
// corner counts the vertices of the quad in progress, quad_count the finished quads of the
// component.
int corner = 0, quad_count = 0;
bool inside_quad = false;

// Runs as the generator starts a component and replaces the preset ring size with the one really
// used, which the later callbacks rely on.
void on_start(FilamentC* c, int ring_points, int curve_steps, double twist) {
    if (par_verbose >= 2) {
        if (c->name[0]) snprintf(output_buffer, sizeof output_buffer, "component `%s' (%d)\n", c->name, ring_points);
        else snprintf(output_buffer, sizeof output_buffer, "component %d (%d)\n", static_cast<int>(c - links), ring_points);
        output_it(output_buffer);
    }
    quad_count = 0;
    current.nseg = ring_points;
    current.ncur = curve_steps;
    current.twist = twist;
}
void on_begin_quads() {
    inside_quad = true;
    corner = 0;
}
void on_vertex(double* v) {
    // Vertices that do not belong to quads are ignored.
    if (!inside_quad) return;
    // The first corners of the first ring's quads supply the starting ring, which the fourth
    // corners alone would miss.
    if (corner == 0 && quad_count < current.nseg) quad_first_ring.insert(quad_first_ring.end(), v, v + 3);
    if (++corner == 4) quad_points.insert(quad_points.end(), v, v + 3);
}
void on_end() {
    // Counted only for a quad that was begun, so the end of another kind of primitive does not
    // disturb the numbering.
    if (inside_quad) quad_count++;
    inside_quad = false;
}
void on_first_ring(std::vector<int> triangles, double (*points)[3]) {
    reported_cap = std::move(triangles);
    ring_reported = true;
    // Copies three coordinates for each of current.nseg points, so the mesh does not depend on the
    // generator's array afterwards.
    reported_ring.assign(&points[0][0], &points[0][0] + 3 * static_cast<size_t>(current.nseg));
}

void write_point(FILE* stream, bool plain, const double* p, double scale) {
    const double x = p[0] * scale, y = p[1] * scale, z = p[2] * scale;
    const char* v = plain ? "" : "v ";
    // Both changes are cyclic shifts, which keep left and right as they were. Point (1, 2, 3)
    // becomes 2 3 1 with axis 1 and 3 1 2 with axis 0, moving the model's z to the chosen axis.
    if (export_up_axis == 1) fprintf(stream, "%s%f %f %f\n", v, y, z, x);
    else if (export_up_axis == 0) fprintf(stream, "%s%f %f %f\n", v, z, x, y);
    else fprintf(stream, "%s%f %f %f\n", v, x, y, z);
}
}  // namespace

// Only the end of the name is lowered, so the suffix has to be given in lower case; "A.OBJ" then
// matches ".obj".
bool hasSuffix(const std::string& name, const std::string& suffix) {
    if (suffix.size() > name.size()) return false;
    std::string tail = name.substr(name.size() - suffix.size());
    for (char& c : tail) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return tail == suffix;
}

// Accepts "none" or a number directly followed by a unit. The settings change only on success, so
// a rejected text leaves the earlier size in force.
bool setSize(const char* text) {
    if (strcmp(text, "none") == 0) {
        export_size_unit = 0;
        output_it("not sizing at export\n");
        return true;
    }
    size_t n = 0;
    while (text[n] && (isdigit(static_cast<unsigned char>(text[n])) || text[n] == '.')) n++;
    // For "10cm" n is 2 and the unit is "cm". A blank or a minus sign ends the number, so "10 cm"
    // is refused because its unit would begin with a blank.
    const char* unit = text + n;
    if (!*unit) {
        complain("!need to specify length unit: m cm mm ft in");
        return false;
    }
    for (int u = 1; u <= 5; u++)
        if (strcmp(unit, unit_words[u]) == 0) {
            export_size_unit = u;
            export_size = atof(std::string(text, n).c_str());
            snprintf(output_buffer, sizeof output_buffer, "exporting at size %f %s (%d)\n", export_size,
                     unit_words[u], u);
            output_it(output_buffer);
            return true;
        }
    complain("!invalid unit `%s', use one of: m cm mm ft in", unit);
    return false;
}

// Closes both ends of an open tube. b is the file index of the component's first point, and b +
// quads that of its last ring, because the points before that ring number exactly quads.
void writeEndcapFills(FILE* stream, int nseg, int b, int quads, const std::vector<int>& triangles) {
    if (triangles.empty()) {
        fputs("f", stream);
        // The first ring runs backwards and the last forwards, so the caps face opposite ways.
        // With nseg 4, b 1 and quads 20 the lines are 4 3 2 1 and 21 22 23 24.
        for (int i = nseg - 1; i >= 0; i--) fprintf(stream, " %d", b + i);
        fputs("\nf", stream);
        for (int i = 0; i < nseg; i++) fprintf(stream, " %d", b + quads + i);
        fputs("\n", stream);
        return;
    }
    // Rounds down to whole triangles, so a list of 7 indices uses 6.
    const size_t n = triangles.size() / 3 * 3;
    for (size_t t = 0; t < n; t += 3)
        fprintf(stream, "f %d %d %d\n", triangles[t] + b + quads, triangles[t + 1] + b + quads,
                triangles[t + 2] + b + quads);
    // The same triangles serve the first ring, read from the back so that each one's turning
    // direction is reversed.
    for (size_t t = n; t >= 3; t -= 3)
        fprintf(stream, "f %d %d %d\n", triangles[t - 1] + b, triangles[t - 2] + b, triangles[t - 3] + b);
}

namespace {
// set while the mesh goes to a file, which the interrupt stops; the scenery's mesh in memory is made whole
bool mesh_to_file = false;
bool mesh_stopped() { return mesh_to_file && drawing_file_stopped(); }
}  // namespace

// Generates the components one by one, then writes points, caps and quads. The plain form drops
// the "v", the groups and the materials, and puts the point count on a line of its own.
void exportOBJ(FILE* stream, bool plain, FILE* mtl, const char* mtl_name) {
    if (number_of_components < 1) {
        output_it("nothing to export\n");
        return;
    }
    // OBJ numbers points from 1, the plain form from 0; each index below includes this base.
    const int base = plain ? 0 : 1;
    drawTubeSetPfuns(on_start, on_begin_quads, nullptr, nullptr, on_end, on_vertex, nullptr);
    drawTubeSetFirstRingCallback(on_first_ring);
    all_points.clear();
    records.clear();
    int offset = 0;
    for (int c = 0; c < number_of_components && !mesh_stopped(); c++) {
        FilamentC& f = links[c];
        quad_points.clear();
        quad_first_ring.clear();
        reported_ring.clear();
        reported_cap.clear();
        ring_reported = false;
        current = ComponentRecord();
        // A preset for the case that on_start is not called; the ring size test below needs a
        // value either way.
        current.nseg = f.nseg >= 2 ? f.nseg : par_nseg;
        quad_count = 0;
        // a file's mesh is built with the file's stop looks: a stopped build leaves nothing to write
        if (!drawFilamentC(&f, mesh_to_file ? &drawing_file_looks() : nullptr)) break;
        // every component's part begins with its first ring: the reported one of an open tube, the
        // first quads' first corners of a closed one
        const std::vector<double>& ring = ring_reported ? reported_ring : quad_first_ring;
        if (static_cast<int>(ring.size()) != 3 * current.nseg) {
            // a hidden or degenerate component has no tube; its part holds no points
            current.quads = 0;
        } else {
            all_points.insert(all_points.end(), ring.begin(), ring.end());
            current.quads = quad_count;
            const int n = current.nseg;
            // A closed tube's closing ring is its first ring again (turned by the twist): its faces
            // join the first ring's points, so the surface is one closed piece without a seam.
            current.shares_first_ring = f.closed && quad_count >= 2 * n && quad_count % n == 0;
            // The last n fourth corners form the closing ring. With n = 8 and 40 quads, a closed
            // tube stores 8 + 40 - 8 = 40 points and an open one 48.
            size_t kept = quad_points.size();
            if (current.shares_first_ring) {
                kept -= 3 * static_cast<size_t>(n);
                // Measured before the closing ring is dropped, since its points are not stored
                // anywhere else.
                current.closing_turn = closest_turn(&quad_points[kept], ring.data(), n);
            }
            all_points.insert(all_points.end(), quad_points.begin(), quad_points.begin() + static_cast<long>(kept));
        }
        current.offset = offset;
        // Has to equal the number of points just added: quads when the first ring is shared,
        // otherwise one ring more.
        if (current.quads > 0) offset += current.shares_first_ring ? current.quads : current.quads + current.nseg;
        current.name = f.name[0] ? std::string(f.name) : "NDcomp" + std::to_string(c);
        current.beads = f.last - f.first + 1;
        current.closed = f.closed;
        current.cap = reported_cap;
        if (current.nseg > 0 && current.quads % current.nseg)
            complain("!quadKount of %d is not a multiple of nseg (%d)", current.quads, current.nseg);
        else if (par_verbose >= 2) {
            snprintf(output_buffer, sizeof output_buffer, "quadKount (%d) is a multiple of nseg (%d)\n",
                     current.quads, current.nseg);
            output_it(output_buffer);
        }
        records.push_back(current);
    }
    // Removed so that later tube drawing does not call back into this export's vectors.
    drawTubeSetFirstRingCallback(nullptr);
    double scale = 1;
    if (export_size_unit) {
        // The size is matched against twice the knot's radius: size 10 with radius 2.5 gives a
        // scale of 2. A diameter of 0 stops the export before anything is written to the stream.
        const double d = 2 * knotRadius();
        if (d <= 0) {
            complain("!bad size of %f, aborting export", d);
            return;
        }
        scale = export_size / d;
    }
    if (knot_name && knot_name[0]) fprintf(stream, "# %s\n", knot_name);
    else fputs("# knot\n", stream);
    // An axis outside 0 to 2 is shown as z, in line with write_point, which leaves the coordinates
    // unturned in that case.
    fprintf(stream, "# up direction is %s\n", axis_letters[export_up_axis >= 0 && export_up_axis <= 2 ? export_up_axis : 2]);
    if (mtl) fprintf(stream, "mtllib %s\n", mtl_name);
    const int points = static_cast<int>(all_points.size() / 3);
    if (plain) fprintf(stream, "%d\n", points);
    for (int p = 0; p < points && !mesh_stopped(); p++)
        write_point(stream, plain, &all_points[3 * static_cast<size_t>(p)], scale);
    for (size_t c = 0; c < records.size() && !mesh_stopped(); c++) {
        const ComponentRecord& r = records[c];
        const int b = base + r.offset, n = r.nseg, Q = r.quads;
        fprintf(stream, "# component nseg = %d, ncur = %d, twist = %f, nbeads = %d, closed = %d\n", n, r.ncur,
                r.twist, r.beads, r.closed ? 1 : 0);
        if (!plain) {
            fprintf(stream, "g %s\n", r.name.c_str());
            if (mtl) {
                // Record c belongs to links[c], because the loop above adds one record per
                // component in order and stops at the first it cannot build.
                const double* rgb = links[c].colour;
                fprintf(stream, "usemtl mat%d\n", static_cast<int>(c));
                fprintf(mtl, "newmtl mat%d\nKd %f %f %f\n", static_cast<int>(c), rgb[0], rgb[1], rgb[2]);
                fputs("Ks 0.3 0.3 0.3\nNs 11.0\n\n", mtl);
            }
        }
        // A component without a tube keeps its comment, group and material lines but gets no
        // faces.
        if (Q == 0 || n < 1) continue;
        if (!r.closed) writeEndcapFills(stream, n, b, Q, r.cap);
        const int lowest = base, highest = base + points - 1;
        for (int q = 0; q < Q && !mesh_stopped(); q++) {
            const int ring = q / n, j = q % n, j1 = (j + 1) % n;
            // Two neighbours on the quad's own ring, then the same two on the next ring in
            // reverse. With b = 1, n = 8 and q = 15 this gives 16, 9, 17 and 24.
            int f[4] = {b + ring * n + j, b + ring * n + j1, b + (ring + 1) * n + j1, b + (ring + 1) * n + j};
            // The ring after the last was not stored, so the far corners are taken from the first
            // ring, turned. With n = 8 and a turn of 3, j = 7 gives f[3] = b + 2 and f[2] = b + 3.
            if (r.shares_first_ring && ring == Q / n - 1) {
                f[2] = b + (j1 + r.closing_turn) % n;
                f[3] = b + (j + r.closing_turn) % n;
            }
            // A face citing an index outside the written points is left out.
            bool inside = true;
            for (int i : f) inside = inside && i >= lowest && i <= highest;
            if (inside) fprintf(stream, "f %d %d %d %d\n", f[0], f[1], f[2], f[3]);
        }
    }
}

void exportOBJ(const char* argument) {
    // a refused export changes no file: the knot and its size are checked before anything is opened
    if (number_of_components < 1) {
        output_it("nothing to export\n");
        return;
    }
    // Written as a negated comparison so that a radius that is not a number is refused as well.
    if (export_size_unit && !(2 * knotRadius() > 0)) {
        complain("!bad size of %f, aborting export", 2 * knotRadius());
        return;
    }
    const int silent = par_silent;
    // Silence is lifted so the outcome is shown; each return from here on has to put the caller's
    // setting back.
    par_silent = 0;
    std::string obj = argument;
    if (!hasSuffix(obj, ".obj")) obj += ".obj";
    std::string mtl_name;
    FILE* mtl = nullptr;
    if (export_materials) {
        // Built from the argument as given, so "a" leads to a.mtl and "a.obj" to a.obj.mtl.
        mtl_name = argument;
        if (!hasSuffix(mtl_name, ".mtl")) mtl_name += ".mtl";
        if (!open_file_silently(mtl_name.c_str(), "w", &mtl)) {
            complain("!can't open file `%s' for write\n", mtl_name.c_str());
            par_silent = silent;
            return;
        }
    }
    FILE* stream;
    if (!open_file_silently(obj.c_str(), "w", &stream)) {
        complain("!can't open file `%s' for write\n", obj.c_str());
        // The material file is already open at this point and would otherwise be left open.
        if (mtl) close_file(mtl);
        par_silent = silent;
        return;
    }
    drawing_file_begins();
    mesh_to_file = true;
    exportOBJ(stream, false, mtl, mtl_name.c_str());
    mesh_to_file = false;
    bool written = close_drawn_file(stream, obj.c_str());
    // an interrupted export keeps the old materials with the old mesh
    if (mtl && drawing_file_interrupted()) abandon_file(mtl);
    else if (mtl && !close_file(mtl)) written = false;
    // Reached as true only if the mesh and, where there is one, the material file were closed
    // without failure.
    if (written) {
        snprintf(output_buffer, sizeof output_buffer, "OBJ exported to file `%s'\n", obj.c_str());
        output_it(output_buffer);
    }
    par_silent = silent;
}
