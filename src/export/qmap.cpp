// qmap.cpp — the level-map writer.
#include "export/qmap.h"

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/map_slabs.h"

namespace {
// Shared by the writers below. The brush and plane writers check it for null and then write
// nothing, while brush_close still counts; the 414, head and tail writers print to it directly and
// need an open file.
FILE* out = nullptr;
// the looks of the file being written, a step a bead (null: the map is written whole)
StopLooks* file_looks = nullptr;
// Without looks the answer is false and the loops run to their end. Otherwise a call spends one
// step, so the loops put it after their range test and ask only when a bead is about to be
// written.
bool stopped() { return file_looks && file_looks->after(); }
// Both are cleared by qmap_begin. brushes is also the running number printed in the brush
// comments, from 0, and counts the walls in the 414 modes.
int brushes = 0, entities = 0;
// the texture of every face while the bns output writes; null: chosen by the face's normal
const char* fixed_texture = nullptr;

// the twelve vertex directions of the icosahedron: (0, ±1, ±φ) and its cyclic turns, unit length
const double golden = (1 + sqrt(5.0)) / 2;
// About 1.902, which makes the table's entries about 0.526 and 0.851. The three constants are
// initialised in the order they stand in, so golden must come before this and the table after it.
const double icos_len = sqrt(1 + golden * golden);
const double icosahedron_vertices[12][3] = {
    {0, 1 / icos_len, golden / icos_len},   {0, -1 / icos_len, golden / icos_len},
    {0, 1 / icos_len, -golden / icos_len},  {0, -1 / icos_len, -golden / icos_len},
    {1 / icos_len, golden / icos_len, 0},   {-1 / icos_len, golden / icos_len, 0},
    {1 / icos_len, -golden / icos_len, 0},  {-1 / icos_len, -golden / icos_len, 0},
    {golden / icos_len, 0, 1 / icos_len},   {golden / icos_len, 0, -1 / icos_len},
    {-golden / icos_len, 0, 1 / icos_len},  {-golden / icos_len, 0, -1 / icos_len},
};

void unit(double o[3], const double a[3]) { normalize_vector(o, a); }
void diff(double o[3], const double a[3], const double b[3]) {
    for (int i = 0; i < 3; i++) o[i] = a[i] - b[i];
}
void mid(double o[3], const double a[3], const double b[3]) {
    for (int i = 0; i < 3; i++) o[i] = (a[i] + b[i]) / 2;
}
void neg(double o[3], const double a[3]) {
    for (int i = 0; i < 3; i++) o[i] = -a[i];
}
void triad(double u[3], double v[3], const double w[3]) { make_orthonormal_triad(u, v, w); }

// Prints brushes before brush_close raises it, so both braces of a brush carry the same number.
// Close one brush before opening the next.
void brush_open(const char* kind, int number) {
    if (!out) return;
    if (kind)
        fprintf(out, "{ // Brush %d (%s %d)\n", brushes, kind, number);
    else
        fprintf(out, "{ // Brush %d\n", brushes);
}
// Counts even when there is no file, so a run after qmap_begin(nullptr) still yields the number of
// brushes.
void brush_close() {
    if (out) fprintf(out, "} // Brush %d\n", brushes);
    brushes++;
}

// the mitre between the two cylinders that meet at bead b
void plane_at_bead(int b, bool forward) {
    double a[3], c[3], t[3], u[3], v[3];
    diff(a, location[b], location[prev_bead[b]]);
    unit(a, a);
    diff(c, location[next_bead[b]], location[b]);
    unit(c, c);
    // The sum of the two unit directions is normal to the plane that halves the bend: arriving
    // along (1, 0, 0) and leaving along (0, 1, 0) gives about (0.71, 0.71, 0). Without the
    // normalising above, the longer segment would pull the plane towards itself.
    for (int i = 0; i < 3; i++) t[i] = a[i] + c[i];
    unit(t, t);
    triad(u, v, t);
    // Both cylinders that meet at b use this one plane and differ only in the side they keep: the
    // one ending here lies behind t, the one starting here lies ahead of it and needs the flipped
    // order.
    qmap_output_plane(location[b], u, v, t, !forward, 0);
}

void bevel(const double* b0, const double* b1, const double* b2, const double* b3, const double* b4,
           const double* b5) {
    // The arguments are three pairs of beads: the edges before, at and after the joint. The plane
    // goes through the middle of b2 and b3 and faces from the first pair towards the last, so
    // callers list the pairs from inside the box outwards.
    double m1[3], m2[3], m3[3], a[3], c[3], t[3], u[3], v[3];
    mid(m1, b0, b1);
    mid(m2, b2, b3);
    mid(m3, b4, b5);
    diff(a, m2, m1);
    unit(a, a);
    diff(c, m3, m2);
    unit(c, c);
    for (int i = 0; i < 3; i++) t[i] = a[i] + c[i];
    unit(t, t);
    triad(u, v, t);
    const double r1 = rand_uniform(), r2 = rand_uniform();
    // Tilts the normal by a small random amount, at most 0.005 along u and along v for draws
    // between 0 and 1, or about 0.4 degrees together. The triad is then built again, because u and
    // v must lie in the tilted plane.
    for (int i = 0; i < 3; i++) t[i] += u[i] * 0.005 * r1 + v[i] * 0.005 * r2;
    unit(t, t);
    triad(u, v, t);
    qmap_output_plane(m2, u, v, t, false, 0);
}

// False for the beads of a closed component and for a bead in no component. For an open component
// of beads 0 to 9, bead 9 passes with last true and bead 0 with last false.
bool is_open_end(int b, bool last) {
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& k = links[c];
        if (b >= k.first && b <= k.last) return !k.closed && b == (last ? k.last : k.first);
    }
    return false;
}

// Gives the cylinder from b to its next bead as a prism: two end planes and par_nseg sides. An end
// is cut square to the axis where the string stops, and mitred by plane_at_bead where another
// cylinder joins.
void output_cylinder(int b) {
    const int n = next_bead[b];
    double d[3], m[3], u[3], v[3];
    diff(d, location[n], location[b]);
    unit(d, d);
    mid(m, location[b], location[n]);
    triad(u, v, d);
    brush_open("cylinder", b);
    if (is_open_end(n, true))
        qmap_output_plane(location[n], u, v, d, false, 0);
    else
        plane_at_bead(n, true);
    // u and v change places because this cap faces against d. The order of the in-plane directions
    // decides which side is outside; with offset 0, d matters only for the texture.
    if (is_open_end(b, false))
        qmap_output_plane(location[b], v, u, d, false, 0);
    else
        plane_at_bead(b, false);
    for (int k = 0; k < par_nseg; k++) {
        const double theta = k * 2 * M_PI / par_nseg;
        double r[3], u2[3], v2[3];
        // The sides touch the circle of radius par_cradius from outside. With par_nseg 4 the
        // normals stand at 0, 90, 180 and 270 degrees, which gives a square of side 2 *
        // par_cradius.
        for (int i = 0; i < 3; i++) r[i] = u[i] * cos(theta) + v[i] * sin(theta);
        triad(u2, v2, r);
        qmap_output_plane(m, u2, v2, r, false, par_cradius);
    }
    brush_close();
}

// Twelve planes at distance par_bradius from the bead, with the icosahedron's vertices as normals,
// bound a dodecahedron around the sphere of that radius. A random frame turns each bead
// differently.
void output_bead_as_brush(int b) {
    double u[3], v[3], w[3];
    random_unit_vector(w);
    triad(u, v, w);
    if (out) fprintf(out, "{\n\"classname\" \"func_wall\"\n");
    brush_open("bead", b);
    for (const auto& dir : icosahedron_vertices) {
        // Taking the dot products with u, v and w turns dir by the random frame. Length and mutual
        // angles stay, so the solid remains regular.
        double n[3] = {dot(dir, u), dot(dir, v), dot(dir, w)}, u2[3], v2[3];
        triad(u2, v2, n);
        qmap_output_plane(location[b], u2, v2, n, false, par_bradius);
    }
    brush_close();
    if (out) fprintf(out, "}\n");
}

void output_bns() {
    // Mode 16 leaves out the cylinders and mode 2, further down, the beads; other modes write
    // both.
    if (knot_drawing_mode != 16) {
        fixed_texture = qmap_settings.cylinder;
        for (int c = 0; c < number_of_components; c++) {
            const FilamentC& k = links[c];
            // The last bead of an open component has no next one to join: beads 0 to 9 give 10
            // cylinders when closed and 9 when open.
            const int stop = k.closed ? k.last : k.last - 1;
            for (int b = k.first; b <= stop && !stopped(); b++) output_cylinder(b);
        }
    }
    if (knot_drawing_mode != 2) {
        fixed_texture = qmap_settings.bead;
        for (int c = 0; c < number_of_components; c++)
            for (int b = links[c].first; b <= links[c].last && !stopped(); b++) output_bead_as_brush(b);
    }
    // Back to textures chosen by normal, which the slabs and span outputs rely on.
    fixed_texture = nullptr;
}

// Builds one slab from six planes. The ends follow the same rule as in output_cylinder; the four
// long faces stand f.w from the middle along t and -t, and f.h along s and -s.
void slabs_aux(int b) {
    const SlabFrame f = qmap_slab_frame(b);
    const int n = next_bead[b];
    double mt[3], ms[3];
    brush_open("cylinder", b);
    if (is_open_end(n, true))
        qmap_output_plane(location[n], f.s, f.t, f.d, false, 0);
    else
        plane_at_bead(n, true);
    if (is_open_end(b, false))
        qmap_output_plane(location[b], f.t, f.s, f.d, false, 0);
    else
        plane_at_bead(b, false);
    // The opposite faces get reversed normals, so that a positive offset moves each outwards and
    // the texture follows the true facing. The in-plane directions are swapped to match.
    neg(mt, f.t);
    neg(ms, f.s);
    qmap_output_plane(f.m, f.d, f.s, f.t, false, f.w);
    qmap_output_plane(f.m, f.s, f.d, mt, false, f.w);
    qmap_output_plane(f.m, f.t, f.d, f.s, false, f.h);
    qmap_output_plane(f.m, f.d, f.t, ms, false, f.h);
    brush_close();
}

void output_slabs() {
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& k = links[c];
        const int stop = k.closed ? k.last : k.last - 1;
        for (int b = k.first; b <= stop && !stopped(); b++) slabs_aux(b);
    }
}

// Makes a plank on the quadrilateral of a and its next bead d on one string, b and its next bead c
// on the other. centre is the mean of the four, e1 points along the strings and e2 across from the
// first to the second.
void output_box(int a, int b, int c, int d, bool far_flat, bool near_flat) {
    const double *A = location[a], *B = location[b], *C = location[c], *D = location[d];
    double m_ad[3], m_dc[3], m_cb[3], centre[3], e1[3], e2[3], n[3];
    mid(m_ad, A, D);
    mid(m_dc, D, C);
    mid(m_cb, C, B);
    mid(centre, m_cb, m_ad);
    diff(e1, m_dc, centre);
    diff(e2, m_cb, centre);
    // Half the length and half the width, measured before e1 and e2 become unit vectors. For A
    // (0,0,0), B (0,4,0), C (2,4,0) and D (2,0,0) the centre is (1,2,0), l1 is 1 and l2 is 2.
    const double l1 = sqrt(dot(e1, e1)), l2 = sqrt(dot(e2, e2));
    cross(n, e2, e1);
    unit(n, n);
    // The four beads need not form a rectangle, so e1 is rebuilt square to e2 within the plane of
    // the plank. Afterwards e2 x e1 = n, the relation that the argument orders below depend on.
    cross(e1, n, e2);
    unit(e1, e1);
    cross(e2, e1, n);
    brush_open(nullptr, 0);
    // This plane and the next lie 1 above and 1 below the centre, so the plank is 2 thick in the
    // knot's units, before scaling.
    qmap_output_plane(centre, e2, e1, n, false, 1);
    qmap_output_plane(centre, e1, e2, n, false, -1);
    qmap_output_plane(centre, e1, n, e2, false, l2);
    qmap_output_plane(centre, n, e1, e2, false, -l2);
    // An end of an open string gets a flat cut; elsewhere bevel makes the joint with the
    // neighbouring plank.
    if (far_flat)
        qmap_output_plane(centre, n, e2, e1, false, l1);
    else
        bevel(A, B, D, C, location[next_bead[d]], location[next_bead[c]]);
    if (near_flat)
        qmap_output_plane(centre, e2, n, e1, false, -l1);
    else
        bevel(D, C, A, B, location[prev_bead[a]], location[prev_bead[b]]);
    brush_close();
}

// Joins component i to component i + nc / 2: with four components the pairs are (0, 2) and (1, 3).
// A pair must agree in bead count and in being closed, since beads are matched by position; a pair
// that does not is reported and skipped.
void output_span() {
    const int nc = number_of_components;
    if (nc < 2 || nc % 2 != 0) {
        complain("!Must have even number (>=2) of components.");
        return;
    }
    for (int i = 0; i < nc / 2; i++) {
        const FilamentC &p = links[i], &q = links[i + nc / 2];
        if (p.last - p.first != q.last - q.first || (p.closed != 0) != (q.closed != 0)) {
            snprintf(output_buffer, sizeof output_buffer,
                     "!Each component pair must be same type and size, skipping (%d, %d).\n", i, i + nc / 2);
            output_it(output_buffer);
            continue;
        }
        const int count = p.last - p.first + 1;
        const int boxes = p.closed ? count : count - 1;
        for (int k = 0; k < boxes && !stopped(); k++) {
            const int a = p.first + k, b = q.first + k;
            // An open pair of two beads each gives a single box, for which both flags are true.
            const bool near_flat = !p.closed && k == 0, far_flat = !p.closed && k == boxes - 1;
            output_box(a, b, next_bead[b], next_bead[a], far_flat, near_flat);
        }
    }
}

// Writes one wall for each segment, using x and y only, so the picture is the projection along z.
// Exactly "414c" gives C-like calls; another mode that begins with 414 gives the plain list.
void output_414(const char* mode) {
    const bool c_like = strcmp(mode, "414c") == 0;
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& k = links[c];
        if (c_like)
            fprintf(out, "// Component #%d\n  set_vector (current_colour, %f, %f, %f);\n", c, k.colour[0], k.colour[1],
                    k.colour[2]);
        else
            fprintf(out, "texture comp%d\n", c);
        const int stop = k.closed ? k.last : k.last - 1;
        for (int b = k.first; b <= stop && !stopped(); b++) {
            const int n = next_bead[b];
            if (c_like)
                fprintf(out, "  wall (%f, %f, %f, %f);\n", location[b][0], location[b][1], location[n][0],
                        location[n][1]);
            else
                fprintf(out, "wall %f %f  %f %f\n", location[b][0], location[b][1], location[n][0], location[n][1]);
            brushes++;
        }
    }
}

// Leaves the worldspawn block open, so the brushes that follow belong to it until tail closes it.
void head(const char* name) {
    char time_text[100];
    UTC(time_text, sizeof time_text);
    fprintf(out, "// %s\n// Generated by Nodarium\n// %s\n", name, time_text);
    fprintf(out, "// cradius = %f, bradius = %f, nseg = %d\n", par_cradius, par_bradius, par_nseg);
    fprintf(out, "// distance in MAP units = (distance in ND units) * %.2f\n", qmap_settings.scale);
    fprintf(out, "{\n \"classname\" \"worldspawn\"\n");
    fprintf(out, "\"wad\" \"\\program files\\sierra\\valve\\halflife.wad;\\program files\\sierra\\valve\\decals.wad\"\n");
    entities++;
}

// Must follow the last brush, as its first line closes the block that head opened. It then adds a
// start point and a light.
void tail() {
    fprintf(out, "}\n{\n \"classname\" \"info_player_start\"\n \"origin\" \"0 0 0\"\n}\n");
    fprintf(out, "{\n\"classname\" \"light\"\n\"_light\" \"255 255 128 300\"\n\"origin\" \"0 0 56\"\n}\n");
    entities += 2;
}
}  // namespace

void qmap_begin(FILE* f) {
    qmap_ensure_parameters();
    out = f;
    brushes = entities = 0;
    fixed_texture = nullptr;
}
int qmap_brush_count() { return brushes; }
int qmap_entity_count() { return entities; }

// Both vectors are taken as unit length, so 0.8 means within about 37 degrees of up or of its
// opposite. An upward face gets the floor texture, a downward one the ceiling.
const char* qmap_face_texture(const double n[3]) {
    const double c = dot(n, qmap_settings.up);
    return c > 0.8 ? qmap_settings.floor : c < -0.8 ? qmap_settings.ceiling : qmap_settings.wall;
}

// Expects u x v to point out of the brush, unless flip is set. The offset o runs along n in the
// knot's units; apart from that n only chooses the texture, so it does not decide the facing.
void qmap_output_plane(const double p[3], const double u[3], const double v[3], const double n[3], bool flip,
                       double o) {
    if (!out) return;
    double base[3];
    for (int i = 0; i < 3; i++) base[i] = p[i] + o * n[i];
    int pts[3][3];
    for (int i = 0; i < 3; i++) {
        // The file gets whole numbers, so each point is off by up to half a map unit. Arms of 30
        // keep the tilt this causes small; shorter ones would turn the plane more.
        pts[0][i] = round_to_long(base[i] * qmap_settings.scale);
        pts[1][i] = round_to_long((base[i] + 30 * v[i]) * qmap_settings.scale);
        pts[2][i] = round_to_long((base[i] + 30 * u[i]) * qmap_settings.scale);
    }
    // Swapping the first two points reverses the winding and so the facing. At scale 1, with base
    // 0, u along x and v along y, the points are (0 0 0) (0 30 0) (30 0 0), or with flip (0 30 0)
    // (0 0 0) (30 0 0).
    const int first = flip ? 1 : 0, second = flip ? 0 : 1;
    fprintf(out, "  (%d %d %d) (%d %d %d) (%d %d %d)  %s 0 0 0 1.0 1.0\n", pts[first][0], pts[first][1], pts[first][2],
            pts[second][0], pts[second][1], pts[second][2], pts[2][0], pts[2][1], pts[2][2],
            fixed_texture ? fixed_texture : qmap_face_texture(n));
}

void qmap_output(const char* mode, const char* file, int nargs) {
    if (nargs < 1) {
        complain("needs more parameters");
        return;
    }
    qmap_ensure_parameters();
    char name[300];
    snprintf(name, sizeof name, "%s", nargs >= 2 ? file : "knot");
    if (!append_extension(".map", name, sizeof name)) {
        complain("!file name too long");
        return;
    }
    FILE* f = nullptr;
    if (!open_file(name, "w", &f)) return;
    qmap_begin(f);
    // a long map hears the interrupt bead by bead; the old file then stays
    StopLooks looks(1024);
    // Points at a local object, so it has to be cleared before this function returns.
    file_looks = &looks;
    if (strncmp(mode, "414", 3) == 0) {
        output_414(mode);
    } else {
        head(name);
        if (scom(mode, "bns"))
            output_bns();
        else if (scom(mode, "slabs"))
            output_slabs();
        else if (scom(mode, "span"))
            output_span();
        else
            output_it("Unknown output option, choose from: (bns slabs span).\n");
        tail();
    }
    out = nullptr;
    file_looks = nullptr;
    // Asked before closing: an interrupted map is incomplete and must be abandoned, not put in
    // place of the old file.
    if (looks.stopped()) {
        abandon_file(f);
        complain("!`%s' not written", name);
        return;
    }
    if (!close_file(f)) return;
    snprintf(output_buffer, sizeof output_buffer, "QMAP output (%d brushes, %d entities) written to file `%s'.\n",
             brushes, entities, name);
    output_it(output_buffer);
}

// words[1] is the option and words[2] its first value, but reals runs one behind: reals[1] is the
// number in words[2]. Textures are tried first and the first match wins, so the order of the tests
// matters for shortened words.
void qmap_options(char words[][command_word_size], const double* reals, int nargs) {
    qmap_ensure_parameters();
    QmapSettings& q = qmap_settings;
    const char* w = words[1];
    struct Texture {
        const char* option;
        char* slot;
    } textures[] = {{"wall", q.wall}, {"ceiling", q.ceiling}, {"floor", q.floor},
                    {"cylinder", q.cylinder}, {"bead", q.bead}, {"unseen", q.unseen}};
    for (const Texture& t : textures) {
        if (!scom(w, t.option)) continue;
        if (nargs < 2) {
            snprintf(output_buffer, sizeof output_buffer, "%s %s\n", t.option, t.slot);
            output_it(output_buffer);
        } else if (strlen(words[2]) > 30) {
            complain("Texture name too long.");
        } else {
            // The bound of 31 counts the closing zero, so a name of 30 characters just fits;
            // longer ones are refused above.
            snprintf(t.slot, 31, "%s", words[2]);
        }
        return;
    }
    if (scom(w, "reset")) {
        qmap_init_parameters();
    } else if (scom(w, "scale")) {
        q.scale = reals[1];
    } else if (scom(w, "slaspect")) {
        if (nargs == 2) {
            q.slab_aspect = reals[1];
            par_dirty = 1;
        }
        snprintf(output_buffer, sizeof output_buffer, "slab aspect is %f\n", q.slab_aspect);
        output_it(output_buffer);
    } else if (scom(w, "up")) {
        if (nargs >= 2 && scom(words[2], "random")) {
            random_unit_vector(q.up);
            par_dirty = 1;
        } else if (nargs >= 4) {
            const double v[3] = {reals[1], reals[2], reals[3]};
            // A zero vector has no direction, so the former up is kept.
            if (v[0] != 0 || v[1] != 0 || v[2] != 0) normalize_vector(q.up, v);
            par_dirty = 1;
        }
        snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", q.up[0], q.up[1], q.up[2]);
        output_it(output_buffer);
    } else {
        complain("!unknown option `%s'", w);
    }
}
