// spun_surface_outputs.cpp — the spun surface as a DXF mesh, a NURBS patch and 3DFACEs.
#include "export/spun_surface_outputs.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "export/drawn_file.h"
#include "export/dxf.h"
#include "export/export_pattern.h"
#include "export/postscript_driver.h"
#include "export/emission_writers.h"
#include "export/postscript_patches.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "render/draw.h"
#include "scene/fourd/spin.h"

namespace {
// the surface for the knot as it is now; false when it cannot be built
bool respun_if_needed() { return spun_surface_is_current() || spin_knot_in_4d_aux(); }

// True means the caller must give up. The complaint appears in debug mode too, but there the
// command goes on.
bool no_longer_supported() {
    complain("!command no longer supported, turn debugging on to use this command");
    return !par_debug_mode;
}
}  // namespace

// Writes the stock header and then a grid of points, one ring of S points after another. The name
// defaults to spun-knot.
void output_spun_knot_as_dxf(const char* name, const char* option, int npar) {
    if (no_longer_supported()) return;
    if (!respun_if_needed()) return;
    char file[400];
    snprintf(file, sizeof file, "%s.dxf", npar >= 1 && name && name[0] ? name : "spun-knot");
    FILE* f = nullptr;
    if (!open_file(file, "w", &f)) return;
    copy_resource_bytes("SphereHeader.dxf", f);
    // Pushes the buffered header out to the file before its mode is changed through the
    // descriptor.
    fflush(f);
    fchmod(fileno(f), 0644);
    // Records are stored ring by ring, S to a ring, and the division drops an incomplete last
    // ring. With 200 records and 20 sections M is 10, and the mesh with the start point has 11
    // rings, or 220 points.
    const int S = spin_sections(), M = number_of_spin_segments / S;
    double* cv = nullptr;
    if (npar >= 2 && option && atoi(option) != 0) {
        output_it("Not using option.\n");
        if (init_NURBS_sphere(S, M, &cv, f))
            for (int k = 0; k < S * M; k++) copy_vector(cv + 3 * k, spinSegment4d[static_cast<size_t>(k)].projected[1]);
    } else {
        output_it("Using option.\n");
        // the first ring is the arc's start point, so the mesh closes at that pole
        if (init_NURBS_sphere(S, M + 1, &cv, f)) {
            for (int k = 0; k < S; k++) copy_vector(cv + 3 * k, spinSegment4d[0].projected[0]);
            for (int k = 0; k < S * M; k++)
                copy_vector(cv + 3 * (S + k), spinSegment4d[static_cast<size_t>(k)].projected[1]);
        }
    }
    // cv stays null when the grid could not be set up, and then there is no mesh to finish.
    if (cv) close_dxf();
    fp_output = nullptr;
    if (!close_drawn_file(f, file)) return;
    print_formatted("Data written to file `%s'.\n", file);
}

// Returns 1 when the file is complete and 0 otherwise. npar tells how many of the names count; an
// empty or missing one falls back to its default.
int output_spun_knot_as_NURBS(const char* name, const char* patch, const char* shader, int npar) {
    if (!respun_if_needed()) return 0;
    char file[400];
    if (npar >= 1 && name && name[0])
        snprintf(file, sizeof file, "%s.sdl", name);
    else
        snprintf(file, sizeof file, "spun-knot.sdl");
    const char* patch_name = npar >= 2 && patch && patch[0] ? patch : "SpunKnot";
    const char* shader_name = npar >= 3 && shader && shader[0] ? shader : "SpunKnotShader";
    const int S = spin_sections(), M = number_of_spin_segments / S;
    // the patch reads whole rings of S records: a loaded surface may hold fewer than one
    if (M < 1) {
        complain("!the surface holds %d records, fewer than one ring of %d sections", number_of_spin_segments, S);
        return 0;
    }
    FILE* f = nullptr;
    if (!open_file(file, "w", &f)) return 0;
    double* cv = nullptr;
    if (!init_NURBS_sphere(M + 1, S, &cv, f)) {
        // The shared pointer is cleared before f is closed, here and at the end, so that it never
        // refers to a closed file.
        fp_output = nullptr;
        close_file(f);
        return 0;
    }
    // ring j is section angle j, running along the arc from its start point
    for (int j = 0; j < S; j++)
        for (int i = 0; i <= M; i++) {
            // Row j starts with corner 0 of record j and goes on with corner 1 of the records S
            // apart. With S 4 and M 3, row 1 takes records 1, 1, 5 and 9 and fills places 4 to 7
            // of cv.
            const SpinSegment4d& s = spinSegment4d[static_cast<size_t>(i == 0 ? j : (i - 1) * S + j)];
            copy_vector(cv + 3 * (j * (M + 1) + i), i == 0 ? s.projected[0] : s.projected[1]);
        }
    output_NURBS_header(patch_name, shader_name);
    close_NURBS(patch_name);
    fp_output = nullptr;
    if (!close_drawn_file(f, file)) return 0;
    print_formatted("Data written to file `%s'.\n", file);
    return 1;
}

// The form the movie uses: all three names count, though empty ones still get their defaults.
int output_spun_knot_as_NURBS(const char* name, const char* patch, const char* shader) {
    return output_spun_knot_as_NURBS(name, patch, shader, 3);
}

// Writes the stored records as they are, without rebuilding the surface, one four-sided face for
// each active one.
void output_spun_knot_as_3dface_dxf(const char* name, int npar) {
    if (no_longer_supported()) return;
    if (number_of_spin_segments < 1) {
        complain("!nothing to output");
        return;
    }
    char file[400];
    name_with_extension(file, sizeof file, npar >= 1 && name && name[0] ? name : "spface", ".dxf");
    FILE* f = nullptr;
    if (!open_file(file, "w", &f)) return;
    // Must be set before the loop, as the polygon writer gets no file argument; its corners
    // likewise travel through vertex_a to vertex_d.
    fp_output = f;
    total_number_of_things = number_of_spin_segments;
    print_formatted("number of faces is %d\n", number_of_spin_segments);
    char date[100];
    UTC(date, sizeof date);
    // DXF is made of pairs, a group code and then its value. The text ends with the code 0, whose
    // value is the next entity's name, so the polygon writer has to leave such a 0 behind as well:
    // ENDSEC below completes the last one.
    fprintf(f, "0\nSECTION\n2\nENTITIES\n999\nOriginal 4D surface from Nodarium. Creation date: %s\n0\n", date);
    for (int i = 0; i < number_of_spin_segments; i++) {
        const SpinSegment4d& s = spinSegment4d[static_cast<size_t>(i)];
        if (!s.active) continue;
        // Faces are numbered by record, so inactive records leave gaps in the numbering.
        par_npoly = i;
        copy_vector(vertex_a, s.projected[0]);
        copy_vector(vertex_b, s.projected[1]);
        copy_vector(vertex_c, s.projected[2]);
        copy_vector(vertex_d, s.projected[3]);
        polygon_3dface_dxf_end_polygon();
    }
    fputs("ENDSEC\n0\nEOF\n", f);
    fp_output = nullptr;
    if (!close_file(f)) return;
    print_formatted("-\ndata written to file `%s'\n", file);
}

// Passes each active record to the PostScript polygon writer through the shared corners and
// normals. The whole surface counts as component 0.
void output_PostScript_4d_knot() {
    component_being_drawn_now = 0;
    for (int i = 0; i < number_of_spin_segments; i++) {
        const SpinSegment4d& s = spinSegment4d[static_cast<size_t>(i)];
        if (!s.active) continue;
        // The corners go round as 0, 3, 2, 1, the opposite way to the DXF faces, and the normal
        // below is computed from the same order.
        copy_vector(vertex_a, s.projected[0]);
        copy_vector(vertex_b, s.projected[3]);
        copy_vector(vertex_c, s.projected[2]);
        copy_vector(vertex_d, s.projected[1]);
        double n[3];
        compute_normal(n, s.projected[0], s.projected[3], s.projected[1]);
        // The surface is seen from both sides, so a normal that points away from ps_view is
        // reversed.
        if (dot(n, ps_view) < 0)
            for (double& c : n) c = -c;
        // One normal for all four corners gives the face a single flat orientation.
        copy_vector(normal_a, n);
        copy_vector(normal_b, n);
        copy_vector(normal_c, n);
        copy_vector(normal_d, n);
        PostScript_end_polygon();
    }
}
