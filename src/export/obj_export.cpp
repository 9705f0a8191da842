// obj_export.cpp — the OBJ, line OBJ, vertex list, scene-description face, raw and "add object" writers.
#include "export/obj_export.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "export/drawn_file.h"
#include "export/export_pattern.h"
#include "export/mesh_writers.h"
#include "files/native_file.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/components.h"
#include "model/internal_knots.h"
#include "model/knot_name.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/tubes.h"

// Writes the knot's surface and bead polygon in several text and binary formats. For the surface
// formats, the tube drawing code runs with one of the end-of-polygon writers below installed,
// which reads the quad's corners and normals from the shared vertex_a to vertex_d and normal_a to
// normal_d and prints to fp_output. The OBJ mesh draws the scene twice: pass 1 writes points, pass
// 2 writes faces whose indices are computed from the running quad number par_npoly, so both passes
// must see the same quads in the same order, counted from 0. The line OBJ skips the drawing code
// and reads the beads directly.
char pointset_prefix[16] = "v ", pointset_postfix[16] = "", faceset_prefix[16] = "f ", faceset_postfix[16] = "";
int wavefront_output_normals = 0;
int num_last_wavefront_vertex = 0;
int number_obj_file_limit = 100;
char* alias_knot_shader_name = nullptr;
int alias_broken_surface = 0;
int optik_patch_number = 0;
char optik_patch_surface_name[16] = "ksurf";

namespace {
// Keeps counting for the whole run, so successive files carry different group numbers.
int obj_group_counter = 0;
// Stops counting at 2, after which the deprecation notice is no longer printed.
int objout_uses = 0;
// Raised just when no file name is given, so the default names run "knot 1", "knot 2" and so on.
int lobjout_counter = 1;

// the writer's quad number, counted by the writer, shown every step quads
int next_quad(int step) {
    // The number returned is the one before the increment, so the first quad is 0 when par_npoly
    // starts at 0; the index arithmetic of pass 2 depends on that.
    const int k = par_npoly;
    export_progress(k, step);
    par_npoly++;
    return k;
}

// i mod n in 0 .. n - 1
int wrap(int i, int n) { return ((i % n) + n) % n; }

// Capacity of the two ring buffers below; a larger par_nseg is never stored in them.
constexpr int max_ring_points = 1024;

// The text keeps six decimals, whereas corner_numbers compares the full doubles, so two corners
// that print alike can still have separate numbers.
void write_point(const double* p) {
    fprintf(fp_output, "%s%f %f %f%s\n", pointset_prefix, p[0], p[1], p[2], pointset_postfix);
}

// the far corners (d) of the latest ring of quads: an open tube's last ring has no quad after it to
// write its points, so pass 1 adds them at its end
double last_ring[max_ring_points][3];
// and their normals, for the faces that cite them
double last_ring_normals[max_ring_points][3];
// Cylinders and beads are many small tubes and spheres, not one ring after another: each quad's four
// corners are written as points (a point shared by quads once) and its face cites them.
bool shared_corners = false;
// Maps exact coordinates to the 1-based number of the point in the file; the numbers follow the
// order in which points were first written.
std::map<std::array<double, 3>, int> corner_numbers;
// Indexed by quad number: pass 1 appends one entry per quad and pass 2 looks it up by its own
// count.
std::vector<std::array<int, 4>> quad_corners;

// Turns the current quad into four point numbers, writing a point when its coordinates are new. A
// point's normal is the one of the first quad that reached it, and it shares the point's number
// because both lines are written together.
void pass1_shared_corners() {
    std::array<int, 4> face{};
    const double* corners[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    const double* normals[4] = {normal_a, normal_b, normal_c, normal_d};
    for (int i = 0; i < 4; i++) {
        const std::array<double, 3> key = {corners[i][0], corners[i][1], corners[i][2]};
        // An existing entry is left as it is and its number reused. If the first quad gets 1 2 3 4
        // and the second shares two of those corners, the second adds just points 5 and 6.
        auto [at, fresh] = corner_numbers.emplace(key, static_cast<int>(corner_numbers.size()) + 1);
        if (fresh) {
            write_point(corners[i]);
            if (wavefront_output_normals)
                fprintf(fp_output, "vn %f %f %f\n", normals[i][0], normals[i][1], normals[i][2]);
        }
        face[static_cast<size_t>(i)] = at->second;
    }
    quad_corners.push_back(face);
}

void pass2_shared_corners(int q) {
    // A quad that pass 1 did not record gets no face; without the test the lookup would run past
    // the vector.
    if (q < 0 || static_cast<size_t>(q) >= quad_corners.size()) return;
    const std::array<int, 4>& f = quad_corners[static_cast<size_t>(q)];
    if (wavefront_output_normals)
        fprintf(fp_output, "f %d//%d %d//%d %d//%d %d//%d\n", f[0], f[0], f[1], f[1], f[2], f[2], f[3], f[3]);
    else
        fprintf(fp_output, "%s%d %d %d %d%s\n", faceset_prefix, f[0], f[1], f[2], f[3], faceset_postfix);
}
}  // namespace

// Writes one point per quad, its corner a, because on a smooth tube the other three corners are
// the first corners of neighbouring quads. Point number q + 1 therefore belongs to quad q, which
// is what pass 2 computes with.
void wavefront_pass1_end_polygon() {
    if (!fp_output) return;
    if (shared_corners) {
        next_quad(102);
        pass1_shared_corners();
        return;
    }
    const int q = next_quad(102);
    // The lower bound keeps the modulo from dividing by zero, the upper one keeps the slot inside
    // the buffers.
    if (par_nseg > 0 && par_nseg <= max_ring_points) {
        // Each ring overwrites the one before, so the buffers end up with the final ring: with
        // par_nseg 8, quads 0 and 8 both go to slot 0.
        memcpy(last_ring[q % par_nseg], vertex_d, sizeof last_ring[0]);
        memcpy(last_ring_normals[q % par_nseg], normal_d, sizeof last_ring_normals[0]);
    }
    write_point(vertex_a);
    if (wavefront_output_normals) fprintf(fp_output, "vn %f %f %f\n", normal_a[0], normal_a[1], normal_a[2]);
}

// Must run between the two passes, since it adds points after those of pass 1 and changes the
// limit pass 2 tests. With 40 quads and par_nseg 8 it writes points 41 to 48 and sets the limit to
// 48, so quads 0 to 39 all lie below 48 - 8 and take the plain branch.
int wavefront_pass1_end_open_tube() {
    const int quads = par_npoly;
    // With less than one full ring of quads the buffer would hold leftovers in some slots, so
    // nothing is written.
    if (!fp_output || quads < par_nseg || par_nseg > max_ring_points) return 0;
    for (int k = 0; k < par_nseg; k++) {
        write_point(last_ring[k]);
        if (wavefront_output_normals)
            fprintf(fp_output, "vn %f %f %f\n", last_ring_normals[k][0], last_ring_normals[k][1],
                    last_ring_normals[k][2]);
    }
    // no closing ring: every face joins a ring to the next
    num_last_wavefront_vertex = quads + par_nseg;
    return par_nseg;
}

// Gives each quad four points of its own instead of sharing them, as neighbouring quads of a
// broken surface need not meet. The lines use a fixed "v", so pointset_prefix and pointset_postfix
// have no effect here.
void wavefront_pass1_end_polygon_broken() {
    if (!fp_output) return;
    next_quad(102);
    pfun_break_up_stuff();
    for (const double* v : {vertex_a, vertex_b, vertex_c, vertex_d}) fprintf(fp_output, "v %f %f %f\n", v[0], v[1], v[2]);
    if (wavefront_output_normals)
        for (const double* v : {normal_a, normal_b, normal_c, normal_d})
            fprintf(fp_output, "vn %f %f %f\n", v[0], v[1], v[2]);
}

// The last ring of a closed tube joins its points, turned by cfdcc_offset, to the first ring: pass 1
// wrote that ring's point i as vertex (its quad's first corner) at position (i - offset) mod n, so the
// ring before it looks its corners up there, and the closing ring meets the first ring unturned.
void wavefront_pass2_end_polygon() {
    if (!fp_output) return;
    if (shared_corners) {
        pass2_shared_corners(next_quad(204));
        return;
    }
    // k is the quad's place within its ring; n falls back to 1 so that the modulo stays defined
    // when par_nseg is 0.
    const int q = next_quad(204), n = par_nseg > 0 ? par_nseg : 1, k = q % n, o = cfdcc_offset;
    // The side a-b runs along the quad's own ring, and b wraps at its end: with n = 8 and q = 15,
    // k is 7, a is 16 and b is 9.
    const int a = q + 1, b = q - k + (k + 1) % n + 1;
    int c, d;
    // For an ordinary ring the opposite side is the same pair one ring further on: q = 15 with n =
    // 8 gives d = 24 and c = 17.
    if (q < num_last_wavefront_vertex - n) {
        d = q + n + 1;
        c = b + n;
    } else if (q < num_last_wavefront_vertex) {
        // Here the next ring is the closing one. With 40 quads, n = 8 and offset 3, quad 25 has k
        // = 1 and next_ring = 32, so d = 32 + 6 + 1 = 39 and c = 32 + 7 + 1 = 40.
        const int next_ring = q - k + n;
        d = next_ring + wrap(k - o, n) + 1;
        c = next_ring + wrap(k + 1 - o, n) + 1;
    } else {
        // The closing ring goes back to points 1 to n: with n = 8, its last quad has k = 7, giving
        // d = 8 and c = 1.
        d = k + 1;
        c = (k + 1) % n + 1;
    }
    if (wavefront_output_normals)
        fprintf(fp_output, "f %d//%d %d//%d %d//%d %d//%d\n", a, a, b, b, c, c, d, d);
    else
        fprintf(fp_output, "%s%d %d %d %d%s\n", faceset_prefix, a, b, c, d, faceset_postfix);
}

// Quad q owns points 4q + 1 to 4q + 4, matching the four lines pass 1 wrote for it; quad 2 cites 9
// to 12.
void wavefront_pass2_end_polygon_broken() {
    if (!fp_output) return;
    const int q = next_quad(204), v = 4 * q;
    if (wavefront_output_normals)
        fprintf(fp_output, "f %d//%d %d//%d  %d//%d  %d//%d\n", v + 1, v + 1, v + 2, v + 2, v + 3, v + 3, v + 4, v + 4);
    else
        fprintf(fp_output, "f %d %d %d %d\n", v + 1, v + 2, v + 3, v + 4);
}

// Chooses the name and options, then draws the scene once for points and once for faces. With one
// word that word is the file name; with two the first has to be the normals option.
int output_knot_to_wavefront_single_component(const char* word1, const char* word2, int npar) {
    // Cleared on each call so that an earlier export with normals does not carry over into this
    // one.
    wavefront_output_normals = 0;
    const char* base = "knot";
    if (npar == 1) base = word1;
    if (npar >= 2) {
        if (!scom(word1, "normals")) {
            complain("!unknown option: `%s'", word1);
            return 0;
        }
        wavefront_output_normals = 1;
        base = word2;
    }
    char name[300];
    name_with_extension(name, sizeof name, base, ".obj");
    FILE* stream;
    // Opening comes before the twist and the drawing functions are touched, so a refused file
    // leaves them as they were.
    if (!open_file(name, "w", &stream)) return 0;
    fix_twist_if_smart(1);
    // One quad for each ring point at each curve step of each bead: 10 beads, par_nseg 8 and
    // par_ncur 5 make 400, so the closing ring of a closed tube starts at quad 392.
    total_number_of_things = number_of_beads * par_nseg * par_ncur;
    num_last_wavefront_vertex = total_number_of_things - par_nseg;
    // Paired with the call taking 1 near the end; there must be no return between the two, or the
    // export's writers would stay installed.
    save_restore_drawing_function(0);
    // Held in a local so that both passes make the same choice of writer.
    const bool broken = drawing_function_is_broken != 0;
    if (broken) output_it("Drawing as a broken surface.\n");
    set_drawing_functions(broken ? "bwavefront-1" : "wavefront-1");
    // only the smooth tube alone is drawn ring after ring
    shared_corners = !broken && knot_drawing_mode != 1;
    // Numbering starts at 1 in each file, so entries left from another export would make faces
    // cite points that this file does not contain.
    corner_numbers.clear();
    quad_corners.clear();
    // The writers do nothing while fp_output is null; setting it here and clearing it after the
    // second pass limits them to this export.
    fp_output = stream;
    fputs("\ng\n", stream);
    // the passes' progress stands open: a complaint or the notice begins its own line
    ProgressLine progress;
    output_it("writing vertices: ");
    drawing_file_begins();
    draw_file_scene();
    if (!broken && !shared_corners && !links[0].closed) wavefront_pass1_end_open_tube();
    // the counter is read, then raised: a run's first file holds group 00
    fprintf(stream, "\ng knot%02d\n", obj_group_counter++);
    set_drawing_functions(broken ? "bwavefront-2" : "wavefront-2");
    // an interrupted first pass leaves nothing for the second
    if (!drawing_file_interrupted()) {
        output_it("\nwriting polygons: ");
        draw_file_scene();
    }
    // Cleared before the stream is closed, so that no writer can print to a closed file.
    fp_output = nullptr;
    shared_corners = false;
    corner_numbers.clear();
    quad_corners.clear();
    const bool written = close_drawn_file(stream, name);
    // Comes ahead of the test of the result, so the drawing functions return on failure too.
    save_restore_drawing_function(1);
    if (!written) return 0;
    snprintf(output_buffer, sizeof output_buffer, "\ndata written to file `%s'\n", name);
    output_it(output_buffer);
    return 1;
}

// Sends a one-component knot straight to the single writer. For a link it saves the whole knot,
// then for each component cuts the knot down to that one, writes it and reloads the saved knot.
void output_knot_to_OBJ(const char* word1, const char* word2, int int2, int npar) {
    if (objout_uses < 2) {
        objout_uses++;
        output_it("*** This command is deprecated, use `export FILENAME' instead\n");
    }
    // The four strings are shared with other users of the passes, so each run puts the OBJ forms
    // back.
    snprintf(pointset_prefix, sizeof pointset_prefix, "v ");
    pointset_postfix[0] = 0;
    snprintf(faceset_prefix, sizeof faceset_prefix, "f ");
    faceset_postfix[0] = 0;
    // Handled before the component checks, so the limit can be changed while the present link is
    // over it or nothing is loaded.
    if (npar == 2 && strcmp(word1, "maxcomps") == 0) {
        number_obj_file_limit = int2;
        snprintf(output_buffer, sizeof output_buffer, "Maximum number of components allowed set to %d.\n", int2);
        output_it(output_buffer);
        return;
    }
    if (number_of_components == 1) {
        output_knot_to_wavefront_single_component(word1, word2, npar);
        return;
    }
    if (number_of_components < 1) {
        complain("!Nothing to export!");
        return;
    }
    if (number_of_components > number_obj_file_limit) {
        output_it("Too many components!  To increase the number use the command:\n    objout maxcomps N\n");
        output_it("where `N' is an integer.\n");
        return;
    }
    const char* base;
    if (npar == 0) base = "knot";
    else if (npar == 1) base = word1;
    else if (npar == 2) base = word2;
    else {
        complain("!Wrong number of arguments for this command.");
        return;
    }
    // Checked before the knot is saved and cut up, although the single-component writer tests the
    // word again.
    if (npar == 2 && !scom(word1, "normals")) {
        complain("!unknown option: `%s'", word1);
        return;
    }
    // Raised for this one save and lowered right after, so other saves are not affected.
    save_Twst_sections_to_file = true;
    saveInternally(".objout");
    save_Twst_sections_to_file = false;
    // The loop bound is a copy because keep_knot_component changes the current knot inside the
    // loop.
    const int components = number_of_components;
    std::string written;
    for (int c = 0; c < components; c++) {
        char name[300];
        // Numbers start at 00: base "knot" with three components gives knot00, knot01 and knot02.
        snprintf(name, sizeof name, "%s%02d", base, c);
        keep_knot_component(c, 1);
        const int ok = npar == 2 ? output_knot_to_wavefront_single_component(word1, name, 2)
                                 : output_knot_to_wavefront_single_component(name, "", 1);
        // Reloading comes before the test of ok, so that a failed write still leaves the user with
        // the whole link, and the next turn starts from it.
        loadInternally(".objout", false, false, false);
        if (!ok) return;
        char shown[300];
        name_with_extension(shown, sizeof shown, name, ".obj");
        written += " `" + std::string(shown) + "'";
    }
    output_long_text("Each link component's data written to separate files: " + written + ".\n");
}

// Writes the beads as points and the sticks between them as line elements. No surface is drawn, so
// fp_output and the drawing functions are not involved.
void lobjout(const char* word1, int npar) {
    if (number_of_components < 1) {
        output_it("nothing to output\n");
        return;
    }
    char base[300];
    if (npar < 1) snprintf(base, sizeof base, "knot %d", lobjout_counter++);
    else snprintf(base, sizeof base, "%s", word1);
    char name[320];
    name_with_extension(name, sizeof name, base, ".obj");
    FILE* stream;
    if (!open_file(name, "w", &stream)) return;
    fprintf(stream, "# %s\n", nodarium_web_address);
    fprintf(stream, "o %s\n", knot_name && knot_name[0] ? knot_name : name);
    drawing_file_begins();
    // Beads go out in array order across all components, so bead b is point b + 1 in the file.
    for (int b = 0; b < number_of_beads && !drawing_file_stopped(); b++)
        fprintf(stream, "v %f %f %f\n", location[b][0], location[b][1], location[b][2]);
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        for (int b = l.first; b < l.last && !drawing_file_stopped(); b++) fprintf(stream, "l %d %d\n", b + 1, b + 2);
        // A component of a single bead gets no closing line, which would join the point to itself.
        if (l.closed && l.last > l.first) fprintf(stream, "l %d %d\n", l.last + 1, l.first + 1);
    }
    if (!close_drawn_file(stream, name)) return;
    snprintf(output_buffer, sizeof output_buffer, "line OBJ written to `%s'\n", name);
    output_it(output_buffer);
}

void output_knot_to_vertex_list(const char* file, int npar, double probability) {
    char name[300];
    // The extension is appended even if the given name already has it.
    snprintf(name, sizeof name, "%s.vert", npar >= 1 ? file : "knot");
    vertex_output_probability = npar >= 2 ? probability : 1.02;
    // Zeroed before the drawing because the count is read afterwards for the report.
    vertex_polygons_output = 0;
    FILE* stream;
    if (!open_file(name, "w", &stream)) return;
    if (!draw_everything_into(stream, "vertex", name)) return;
    report_written(name);
    // The number of vertices the tube could yield; 300 written out of 1200 reports 25.00%, and a
    // total of 0 reports 0 instead of dividing by it.
    const int total = par_ncur * par_nseg * number_of_beads;
    snprintf(output_buffer, sizeof output_buffer, "%d of %d vertices output (%.2f%%).\n", vertex_polygons_output,
             total, total > 0 ? 100.0 * vertex_polygons_output / total : 0.0);
    output_it(output_buffer);
}

// Writes the current quad as one flat face bounded by straight edges. Its name carries par_npoly,
// which the model file's instance lines later repeat.
void alias_end_polygon() {
    if (!fp_output) return;
    if (alias_broken_surface) pfun_break_up_stuff();
    fprintf(fp_output, "\n\nface KnotFace%d (active = TRUE, divisions = 4,\n     shader = (%s),\n", par_npoly,
            alias_knot_shader_name ? alias_knot_shader_name : "KnotShader");
    par_npoly++;
    fputs(par_shadows ? "     casts_shadow = TRUE,\n " : "     casts_shadow = FALSE,\n ", fp_output);
    fputs("    boundaries = (\n         (degree = 1,\n             knots = (0.0, 1.0, 2.0, 3.0, 4.0),\n"
          "             cvs = ( \n",
          fp_output);
    // The first corner is repeated to close the outline, giving five control points to go with the
    // five knot values.
    const double* cvs[5] = {vertex_a, vertex_b, vertex_c, vertex_d, vertex_a};
    for (int i = 0; i < 5; i++)
        fprintf(fp_output, "                cv((%f, %f, %f), 1.0)%s", cvs[i][0], cvs[i][1], cvs[i][2],
                i < 4 ? ",\n" : "");
    fputs(")\n        )\n));\n", fp_output);
}

// The complaint is printed in either mode, and the work goes on just in debugging mode. Two files
// result: the definitions, one face per quad, and the model, one instance line per face.
void output_knot_to_Alias(const char* word1, const char* word2, const char* word3, int npar) {
    complain("!command no longer supported, turn debugging on to use this command");
    if (!par_debug_mode) return;
    const char* base = npar >= 1 ? word1 : "knot";
    // The name is owned heap memory, released here before it is replaced, so it may hold nothing
    // but null or a malloc-style allocation.
    free(alias_knot_shader_name);
    alias_knot_shader_name = strdup(npar >= 2 ? word2 : "KnotShader");
    char definition[300], model[300];
    snprintf(definition, sizeof definition, "%sD.sdl", base);
    snprintf(model, sizeof model, "%sM.sdl", base);
    FILE* stream;
    if (!open_file(definition, "w", &stream)) return;
    fix_twist_if_smart(1);
    save_restore_drawing_function(0);
    // The switch outlives the call, so it is reset before this run's choice.
    alias_broken_surface = 0;
    if ((npar >= 3 && scom(word3, "broken")) || drawing_function_is_broken) {
        output_it("Outputing broken surface.\n");
        alias_broken_surface = 1;
    }
    set_drawing_functions("alias");
    fp_output = stream;
    drawing_file_begins();
    draw_file_scene();
    fp_output = nullptr;
    // Taken right after the drawing, before other drawing can change par_npoly; the model file
    // needs it.
    const int faces = par_npoly;
    const bool written = close_drawn_file(stream, definition);
    save_restore_drawing_function(1);
    if (!written) return;
    snprintf(output_buffer, sizeof output_buffer, "SDL DEFINITION written to file `%s'.\n", definition);
    output_it(output_buffer);
    if (!open_file(model, "w", &stream)) return;
    // The names must match the KnotFace numbers in the definition file, which run from 0.
    for (int f = 0; f < faces; f++) fprintf(stream, "   instance KnotFace%d();\n", f);
    if (!close_file(stream)) return;
    snprintf(output_buffer, sizeof output_buffer, "SDL MODEL written to file `%s'.\n", model);
    output_it(output_buffer);
}

// Packs the quad into 24 doubles, six per corner: position, then normal. Corner 2 has its position
// at 12 to 14 and its normal at 15 to 17.
void raw_polygon_format_end_polygon() {
    if (!fp_output) return;
    double quad[24];
    const double* v[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    const double* n[4] = {normal_a, normal_b, normal_c, normal_d};
    for (int i = 0; i < 4; i++) {
        memcpy(quad + 6 * i, v[i], 3 * sizeof(double));
        memcpy(quad + 6 * i + 3, n[i], 3 * sizeof(double));
    }
    fwrite(quad, sizeof quad, 1, fp_output);
}

void output_knot_as_raw(const char* file, const char*, int npar) {
    char name[300];
    snprintf(name, sizeof name, "%s.rpf", npar >= 1 ? file : "knot");
    FILE* stream;
    // Binary mode keeps the platform from translating bytes that look like line ends.
    if (!open_file(name, "wb", &stream)) return;
    // The count stands ahead of the quads in the file, so it is computed beforehand from the
    // sizes.
    const int expected = par_nseg * number_of_beads * par_ncur;
    fwrite(&expected, sizeof expected, 1, stream);
    if (draw_everything_into(stream, "raw", name)) report_written(name);
}

namespace {
// Corners are held until the polygon ends, because two of them are used by both triangles.
double optik_corner[4][3], optik_corner_normal[4][3];
int optik_corners = 0;

// Writes three corners, then their three normals, and a surface line naming the same patch; the
// number is raised only after both lines have used it.
void optik_triangle(int i, int j, int k) {
    fprintf(fp_output, "add object patch%05d triangle ", optik_patch_number);
    for (int c : {i, j, k}) fprintf(fp_output, " %f %f %f ", optik_corner[c][0], optik_corner[c][1], optik_corner[c][2]);
    for (int c : {i, j, k})
        fprintf(fp_output, " %f %f %f ", optik_corner_normal[c][0], optik_corner_normal[c][1],
                optik_corner_normal[c][2]);
    fprintf(fp_output, "\nsurface patch%05d %s\n", optik_patch_number, optik_patch_surface_name);
    optik_patch_number++;
}
}  // namespace

void optik_begin_polygon() { optik_corners = 0; }

void optik_vertex(double* v) {
    // Corners past the fourth are counted but not stored, which keeps the copy inside the array.
    if (optik_corners < 4) memcpy(optik_corner[optik_corners], v, sizeof optik_corner[0]);
    optik_corners++;
}

// the normal comes before its corner's vertex
void optik_normal(double* n) {
    if (optik_corners < 4) memcpy(optik_corner_normal[optik_corners], n, sizeof optik_corner_normal[0]);
}

void optik_end_polygon() {
    // A polygon with fewer than four corners is dropped, since the slots it did not fill still
    // hold an earlier polygon's values.
    if (!fp_output || optik_corners < 4) return;
    // The quad is split along the diagonal from corner 0 to corner 2, and both triangles keep its
    // turning direction.
    optik_triangle(0, 1, 2);
    optik_triangle(0, 2, 3);
}
