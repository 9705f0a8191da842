// dxf.cpp — the NURBS, DXF, Bezier-patch and knot-path exports.
#include "export/dxf.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "export/drawn_file.h"
#include "export/export_pattern.h"
#include "export/obj_export.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"

// Exports the tube by drawing it with a special drawing function whose end-of-quad hook gets each
// quad's corners. For the surfaces the hook stores one corner and normal per quad in a grid of
// rings, and after the drawing a close function writes the grid out and frees it; the polygon and
// path exports write as the quads come and need no grid. The order is therefore: set the drawing
// functions, size the buffers, draw, close an open tube's ends where wanted, write. The globals
// here carry the state between these steps.
unsigned char nurbs_sphere_mode = 0;
// Quads collected so far, which is also the next free slot of the grid; the path exports use it as
// a plain quad counter.
int nurbs_cv_count = 0;
int nurbs_nu = 0, nurbs_nv = 0;
// Holds nurbs_nu points round the tube for each of nurbs_nv rings, three doubles a point: point i
// of ring j starts at 3 * (j * nurbs_nu + i).
double* nurbs_cv = nullptr;
// Laid out like nurbs_cv; stays null for a sphere, which is given no normals.
double* nurbs_normals = nullptr;
unsigned char nurbs_povray = 0;
// The last ring whose patches close_Bezier writes; output_knot_as_Bezier_Patches sets it.
int nurbs_max_patch = 0;
int knot_as_path_skip = 1, knot_as_path_count = 0, nurbs_path_start = 0;
int bezier_patch_hsize = 1, bezier_patch_vsize = 1, bezier_patch_hskip = 0, bezier_patch_vskip = 0;

namespace {
// An open tube's rings do not join: the far ring of its last quads (which no quad starts) is kept
// while drawing, and the surface is closed at each end by a ring drawn together at its centre.
std::vector<double> nurbs_far_ring;  // the d corners of the latest ring of quads
bool nurbs_open_tube = false;        // the buffer holds an open tube, closed around but not along

// Starts with a bare record name because mesh_vertex has already written the group code 0 that
// goes before it.
const char* const end_of_mesh = "SEQEND\n  8\n0\n  0\nENDSEC\n  0\nEOF\n";

// The second remainder lifts negative indices, so neighbour -1 of 8 is 7. n must not be 0.
int wrap(int i, int n) { return ((i % n) + n) % n; }

// P(i, j): ring j, position i, both cyclic
const double* cv_at(int i, int j) { return nurbs_cv + 3 * (static_cast<size_t>(wrap(j, nurbs_nv)) * nurbs_nu + wrap(i, nurbs_nu)); }
const double* normal_at(int i, int j) {
    return nurbs_normals + 3 * (static_cast<size_t>(wrap(j, nurbs_nv)) * nurbs_nu + wrap(i, nurbs_nu));
}

// The pointers are cleared as well, since the writers take a null nurbs_cv as nothing to write and
// a second release must do no harm.
void release_buffers() {
    free(nurbs_cv);
    free(nurbs_normals);
    nurbs_cv = nurbs_normals = nullptr;
}

void mesh_vertex(FILE* fp, const double* p, int flag) {
    fprintf(fp, "VERTEX\n  8\n0\n 10\n%f\n 20\n%f\n 30\n%f\n 70\n%d\n  0\n", p[0], p[1], p[2], flag);
}

// Begins with a bare value, completing the group that the copied head leaves open. Each count is
// written twice, the second pair under codes 73 and 74.
void mesh_counts(int m, int n) { fprintf(fp_output, "%d\n 72\n%d\n 73\n%d\n 74\n%d\n  0\n", m, n, m, n); }

bool one_component(bool notice) {
    if (number_of_components == 1) return true;
    if (notice) output_it("This commands only works for one component knots.\n");
    else complain("!This commands only works for one component knots.");
    return false;
}

// opens name for writing with the resource file's bytes already in it (a head that ends mid-record)
bool open_with_head(const char* name, const char* head, FILE** stream, bool open_along = false) {
    if (!open_file(name, "w", stream)) return false;
    if (open_along) {
        // the mesh head's flags say closed both ways (49); an open tube is closed only around (48)
        char* bytes = nullptr;
        size_t size = 0;
        FILE* copy = open_memstream(&bytes, &size);
        if (copy) {
            copy_resource_bytes(head, copy);
            fclose(copy);
            std::string text(bytes ? bytes : "", size);
            free(bytes);
            const size_t at = text.rfind(" 70\n49\n");
            if (at != std::string::npos) text.replace(at, 8, " 70\n48\n");
            fwrite(text.data(), 1, text.size(), *stream);
        }
    } else {
        copy_resource_bytes(head, *stream);
    }
    fflush(*stream);
    fchmod(fileno(*stream), 0644);
    return true;
}

void write_knots(FILE* fp, const int* knots, int count) {
    for (int p = 0; p < count && !drawing_file_stopped(); p++) {
        if (p > 0) fputc(',', fp);
        if (p > 0 && p % 8 == 7) fputs("\n               ", fp);
        fprintf(fp, " %d.0", knots[p]);
    }
}

}  // namespace

// Runs after the drawing functions are set and before the drawing: on failure it switches them to
// "nothing", which would be lost if they were set afterwards.
void init_NURBS_Bezier() {
    nurbs_sphere_mode = 0;
    nurbs_cv_count = 0;
    nurbs_open_tube = false;
    nurbs_far_ring.assign(3 * static_cast<size_t>(par_nseg > 0 ? par_nseg : 0), 0.0);
    nurbs_nu = par_nseg;
    nurbs_nv = par_ncur * number_of_beads;
    snprintf(output_buffer, sizeof output_buffer, "Number of CVs in U is %d, in V is %d.\n", nurbs_nu, nurbs_nv);
    output_it(output_buffer);
    release_buffers();
    // With par_nseg 8, par_ncur 4 and 10 beads this is 8 * 40 = 320 points, 7680 bytes a buffer. A
    // count of 0 or less on either side makes it 0 and ends in the failure branch below.
    const size_t entries = nurbs_nu > 0 && nurbs_nv > 0 ? static_cast<size_t>(nurbs_nu) * nurbs_nv : 0;
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "Trying to get %d bytes for control vertex buffer... ",
                 static_cast<int>(24 * entries));
        output_it(output_buffer);
    }
    nurbs_cv = entries ? static_cast<double*>(calloc(3 * entries, sizeof(double))) : nullptr;
    if (nurbs_cv && par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "Got it!\nTrying to get %d bytes for normals buffer... ",
                 static_cast<int>(24 * entries));
        output_it(output_buffer);
    }
    nurbs_normals = nurbs_cv ? static_cast<double*>(calloc(3 * entries, sizeof(double))) : nullptr;
    if (!nurbs_cv || !nurbs_normals) {
        output_it("Can't allocate memory for control vertices.\n");
        release_buffers();
        set_drawing_functions("nothing");
        return;
    }
    if (par_debug_mode) output_it("Got it!\n");
}

// The caller reaches the points through *out, but the buffer still belongs to nurbs_cv and is
// freed by release_buffers, so the caller must not free it. Returns 0 with *out null when a size
// is not positive or memory runs out.
int init_NURBS_sphere(int nu, int nv, double** out, FILE* fp) {
    nurbs_sphere_mode = 1;
    nurbs_open_tube = false;
    nurbs_nu = nu;
    nurbs_nv = nv;
    fp_output = fp;
    // the mesh's writers stop at the interrupt: a new file, not the last one stopped
    drawing_file_begins();
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "Number of CVs in U is %d, in V is %d.\n", nu, nv);
        output_it(output_buffer);
    }
    release_buffers();
    nurbs_cv = nu > 0 && nv > 0 ? static_cast<double*>(calloc(3 * static_cast<size_t>(nu) * nv, sizeof(double)))
                                : nullptr;
    *out = nurbs_cv;
    if (!nurbs_cv) {
        complain("!Can't allocate memory for control vertices.");
        return 0;
    }
    return 1;
}

// Takes the quads in ring order: the a corner of each becomes its grid point, as the other corners
// belong to neighbouring points of the grid. Quads past the end of the grid are dropped.
void NURBS_Bezier_end_polygon() {
    if (!nurbs_cv || !nurbs_normals || nurbs_cv_count >= nurbs_nu * nurbs_nv) return;
    // Each ring overwrites the one before, so after the drawing the d corners of the last ring
    // remain: with 8 round the tube, quad 17 goes to slot 1.
    if (nurbs_nu > 0 && nurbs_far_ring.size() == 3 * static_cast<size_t>(nurbs_nu))
        memcpy(&nurbs_far_ring[3 * static_cast<size_t>(nurbs_cv_count % nurbs_nu)], vertex_d, 3 * sizeof(double));
    memcpy(nurbs_cv + 3 * static_cast<size_t>(nurbs_cv_count), vertex_a, 3 * sizeof(double));
    memcpy(nurbs_normals + 3 * static_cast<size_t>(nurbs_cv_count), normal_a, 3 * sizeof(double));
    nurbs_cv_count++;
}

// Rebuilds the grid with three more rings and swaps it in. Returns false, with the old grid
// untouched, when not even one full ring was drawn or memory is short.
bool finish_NURBS_open_tube() {
    const int nu = nurbs_nu, rings = nu > 0 ? nurbs_cv_count / nu : 0;
    if (!nurbs_cv || !nurbs_normals || rings < 1 || nurbs_far_ring.size() != 3 * static_cast<size_t>(nu)) return false;
    // a cap, the drawn rings, the far ring of the last quads, a cap
    const int nv = rings + 3;
    // For 8 round the tube and 5 drawn rings, nv is 8: ring 0 is a cap, 1 to 5 are the drawn ones,
    // 6 is the far ring and 7 the other cap.
    const size_t entries = static_cast<size_t>(nu) * nv;
    double* cv = static_cast<double*>(calloc(3 * entries, sizeof(double)));
    double* normals = static_cast<double*>(calloc(3 * entries, sizeof(double)));
    if (!cv || !normals) {
        free(cv);
        free(normals);
        return false;
    }
    const size_t ring_doubles = 3 * static_cast<size_t>(nu);
    memcpy(cv + ring_doubles, nurbs_cv, rings * ring_doubles * sizeof(double));
    memcpy(normals + ring_doubles, nurbs_normals, rings * ring_doubles * sizeof(double));
    memcpy(cv + (rings + 1) * ring_doubles, nurbs_far_ring.data(), ring_doubles * sizeof(double));
    // The far ring has no normals of its own and borrows those of the last drawn ring.
    memcpy(normals + (rings + 1) * ring_doubles, nurbs_normals + (rings - 1) * ring_doubles,
           ring_doubles * sizeof(double));
    for (int end = 0; end < 2; end++) {
        const double* ring = cv + (end ? rings + 1 : 1) * ring_doubles;
        double centre[3] = {0, 0, 0};
        for (int i = 0; i < nu; i++)
            for (int k = 0; k < 3; k++) centre[k] += ring[3 * i + k] / nu;
        double* cap = cv + (end ? rings + 2 : 0) * ring_doubles;
        double* cap_normals = normals + (end ? rings + 2 : 0) * ring_doubles;
        const double* near = normals + (end ? rings + 1 : 1) * ring_doubles;
        // Every point of a cap lies at the centre of the ring beside it, which shrinks the end to
        // a point.
        for (int i = 0; i < nu; i++) {
            memcpy(cap + 3 * i, centre, sizeof centre);
            memcpy(cap_normals + 3 * i, near + 3 * i, 3 * sizeof(double));
        }
    }
    release_buffers();
    nurbs_cv = cv;
    nurbs_normals = normals;
    nurbs_nv = nv;
    // A full count makes NURBS_Bezier_end_polygon drop any quad that still comes.
    nurbs_cv_count = static_cast<int>(entries);
    nurbs_open_tube = true;
    return true;
}

// Must follow finish_NURBS_open_tube, which changes nurbs_nv and the closure written here. In both
// directions the knots number two more than the points close_NURBS writes: nurbs_nu + 5 knots for
// the nurbs_nu + 3 rows of a closed tube.
void output_NURBS_header(const char* patch, const char* shader) {
    FILE* fp = fp_output;
    fprintf(fp, "patch %s (\n", patch);
    fputs("     udegree = 3, vdegree = 3,\n     doublesided = TRUE, opposite = FALSE,\n"
          "     subdivide = adaptive,\n     divisions = (2, 4),\n     curvature = 0.960000,\n",
          fp);
    if (!nurbs_sphere_mode)
        fputs(nurbs_open_tube ? "     uclosed = TRUE, vclosed = FALSE,\n" : "     uclosed = TRUE, vclosed = TRUE,\n", fp);
    fprintf(fp, "     shader = ( %s ),\n", shader);
    fputs("     casts_shadow = TRUE,\n     active = TRUE,\n     uknots = (", fp);
    const int nu = nurbs_nu, nv = nurbs_nv;
    int* knots = static_cast<int*>(malloc(sizeof(int) * static_cast<size_t>((nu > nv ? nu : nv) + 5)));
    if (!knots) return;
    // A closed direction gets the plain values 0, 1, 2 and up. A sphere's are clamped between 2
    // and nu - 1: nu = 6 gives 2 2 2 3 4 5 5 5.
    for (int p = 0; p <= nu + 4; p++)
        knots[p] = !nurbs_sphere_mode ? p : p == 0 ? 2 : (p < 2 ? 2 : p > nu - 1 ? nu - 1 : p);
    write_knots(fp, knots, nurbs_sphere_mode ? nu + 2 : nu + 5);
    fputs(" ),\n     vknots = (", fp);
    // an open tube's V knots are clamped at both ends, as a sphere's U knots are
    for (int p = 0; p <= nv + 4; p++)
        knots[p] = !nurbs_open_tube ? p : p == 0 ? 2 : (p < 2 ? 2 : p > nv - 1 ? nv - 1 : p);
    write_knots(fp, knots, nurbs_open_tube ? nv + 2 : nv + 5);
    fputs(" ),\n     cvs = (\n", fp);
    free(knots);
}

void close_NURBS(const char* patch) {
    if (!nurbs_cv) return;
    FILE* fp = fp_output;
    // A closed direction repeats its first three rows or columns, so that the surface joins
    // itself; with 8 round the tube, rows 8 to 10 are 0 to 2 again through the wrap in cv_at.
    const int w = nurbs_sphere_mode ? 0 : 1, rows = nurbs_nu + 3 * w;
    for (int i = 0; i < rows && !drawing_file_stopped(); i++) {
        if (i % 3 == 0) show_progress(i, rows);
        fputs("          (", fp);
        for (int k = 0; k < nurbs_nv + (nurbs_open_tube ? 0 : 3); k++) {
            const double* p = cv_at(i, k);
            fprintf(fp, "%scv(( %f, %f, %f), %f)", k ? ",\n           " : "", p[0], p[1], p[2],
                    par_nurbs_vertex_weight);
        }
        fputs(i < rows - 1 ? " ),\n\n" : " )\n", fp);
    }
    fprintf(fp, "    )\n);  /* End of patch %s */\n\n", patch);
    release_buffers();
    output_it("-\n");
}

void close_dxf() {
    if (!nurbs_cv) {
        complain("!Memory for control vertices not allocated.");
        return;
    }
    const int nu = nurbs_nu, nv = nurbs_nv, entries = nu * nv;
    mesh_counts(nv, nu);
    // Stopping at the interrupt leaves the mesh short of its counts; done_drawing then abandons
    // the file, so the short mesh is not kept.
    for (int k = 0; k < entries && !drawing_file_stopped(); k++) {
        if (nv > 0 && k % (3 * nv) == 0) show_progress(k, entries);
        mesh_vertex(fp_output, nurbs_cv + 3 * static_cast<size_t>(k), 80);
    }
    fputs(end_of_mesh, fp_output);
    release_buffers();
    output_it("-\n");
}

// uf and vf add columns and rows that repeat the first ones: with 8 columns and uf 1, the ninth is
// column 0 again.
void close_Alias_Sketch_dxf(int uf, int vf) {
    snprintf(output_buffer, sizeof output_buffer, "ufudge = %d, vfudge = %d.\n", uf, vf);
    output_it(output_buffer);
    if (!nurbs_cv) {
        complain("!Memory for control vertices not allocated.");
        return;
    }
    const int nu = nurbs_nu, nv = nurbs_nv;
    if (nurbs_open_tube) vf = 0;  // an open tube's ends do not wrap
    mesh_counts(nv + vf, nu + uf);
    // rows along the knot, columns round the tube, as close_dxf writes them
    for (int j = 0; j < nv + vf && !drawing_file_stopped(); j++)
        for (int i = 0; i < nu + uf; i++) mesh_vertex(fp_output, nurbs_cv + 3 * (static_cast<size_t>(j % nv) * nu + i % nu), 80);
    fputs(end_of_mesh, fp_output);
    release_buffers();
}

// Gives the edge handle beside P on the way to Q, with R the point on P's other side. It lies a
// third of the distance PQ from P, along the bisector of the directions R to P and P to Q, so that
// the two edges meeting at P share a tangent. For P (0,0,0), Q (3,0,0) and R (0,-1,0) the result
// is about (0.71, 0.71, 0).
void bezier_interpolate(double out[3], const double P[3], const double Q[3], const double R[3]) {
    double u[3], v[3], d[3];
    sub_vector(u, P, R);
    normalize_vector(u, u);
    sub_vector(v, Q, P);
    // Taken before v is normalised, while it still has the length of PQ.
    const double s = 0.33333333 * magnitude(v);
    normalize_vector(v, v);
    add_vector(d, u, v);
    normalize_vector(d, d);
    for (int k = 0; k < 3; k++) out[k] = P[k] + s * d[k];
}

// Drops h onto the plane through corner at right angles to n. n must have unit length: with n
// (0,0,1) and corner at the origin, (1,2,3) becomes (1,2,0).
void bezier_make_planar(double h[3], const double corner[3], const double n[3]) {
    double r[3];
    sub_vector(r, h, corner);
    const double t = dot(r, n);
    for (int k = 0; k < 3; k++) h[k] -= n[k] * t;
}

// Completes the parallelogram of the corner and its two edge handles: (1,0,0) and (0,1,0) about
// the origin give (1,1,0).
void crappy_bezier_interior_interpolate(double out[3], const double h1[3], const double h2[3], const double corner[3]) {
    for (int k = 0; k < 3; k++) out[k] = h1[k] + h2[k] - corner[k];
}

void close_Bezier() {
    if (!nurbs_cv || !nurbs_normals) return;
    FILE* fp = fp_output;
    const int nu = nurbs_nu, nv = nurbs_nv, rings = number_of_beads * par_ncur;
    for (int i = 0; i < nu && !drawing_file_stopped(); i++) {
        for (int j = 0; j < nv; j++) {
            double B[4][4][3];
            // Rows of B run along the knot and columns round the tube. The two handles of an edge
            // are made from its opposite ends, each with the grid point behind that end, so
            // adjacent patches compute the same edge.
            copy_vector(B[0][0], cv_at(i, j));
            bezier_interpolate(B[0][1], cv_at(i, j), cv_at(i + 1, j), cv_at(i - 1, j));
            bezier_interpolate(B[0][2], cv_at(i + 1, j), cv_at(i, j), cv_at(i + 2, j));
            copy_vector(B[0][3], cv_at(i + 1, j));
            bezier_interpolate(B[1][0], cv_at(i, j), cv_at(i, j + 1), cv_at(i, j - 1));
            bezier_interpolate(B[1][3], cv_at(i + 1, j), cv_at(i + 1, j + 1), cv_at(i + 1, j - 1));
            bezier_interpolate(B[2][0], cv_at(i, j + 1), cv_at(i, j), cv_at(i, j + 2));
            bezier_interpolate(B[2][3], cv_at(i + 1, j + 1), cv_at(i + 1, j), cv_at(i + 1, j + 2));
            copy_vector(B[3][0], cv_at(i, j + 1));
            bezier_interpolate(B[3][1], cv_at(i, j + 1), cv_at(i + 1, j + 1), cv_at(i - 1, j + 1));
            bezier_interpolate(B[3][2], cv_at(i + 1, j + 1), cv_at(i, j + 1), cv_at(i + 2, j + 1));
            copy_vector(B[3][3], cv_at(i + 1, j + 1));
            // Each handle is flattened against the normal at its own corner; this has to come
            // before the interior points, which are built from the handles.
            if (par_bezier_be_planar) {
                bezier_make_planar(B[0][1], B[0][0], normal_at(i, j));
                bezier_make_planar(B[1][0], B[0][0], normal_at(i, j));
                bezier_make_planar(B[0][2], B[0][3], normal_at(i + 1, j));
                bezier_make_planar(B[1][3], B[0][3], normal_at(i + 1, j));
                bezier_make_planar(B[2][0], B[3][0], normal_at(i, j + 1));
                bezier_make_planar(B[3][1], B[3][0], normal_at(i, j + 1));
                bezier_make_planar(B[2][3], B[3][3], normal_at(i + 1, j + 1));
                bezier_make_planar(B[3][2], B[3][3], normal_at(i + 1, j + 1));
            }
            crappy_bezier_interior_interpolate(B[1][1], B[0][1], B[1][0], B[0][0]);
            crappy_bezier_interior_interpolate(B[1][2], B[1][3], B[0][2], B[0][3]);
            crappy_bezier_interior_interpolate(B[2][1], B[2][0], B[3][1], B[3][0]);
            crappy_bezier_interior_interpolate(B[2][2], B[2][3], B[3][2], B[3][3]);
            // Declared once, before patch 0, since each patch's object refers to it; the counter
            // must therefore be 0 at the start.
            if (optik_patch_number == 0) {
                double a, b, c;
                compute_euler_angles(a, b, c, rotL);
                fprintf(fp, "//#declare ND_transform = transform {scale <%f, %f, %f>}\n\n", par_vscale, par_vscale,
                        par_vscale);
                fprintf(fp,
                        "#declare ND_transform = transform {\n   rotate <%f,0,0>\n   rotate <0,%f,0>\n   rotate "
                        "<0,0,%f>\n   scale <%f, %f, %f>\n   translate <%f, %f, %f>\n}\n\n",
                        a, b, c, par_vscale, par_vscale, par_vscale, par_xtrans, par_ytrans, par_ztrans);
            }
            // Patches are numbered with the ring running fastest, so the remainder is the ring j.
            // For an open knot of 10 beads and par_ncur 4 the limit is 28, and rings 29 to 39 are
            // left out.
            const int r = rings > 0 ? optik_patch_number % rings : 0;
            if (r >= 0 && r <= nurbs_max_patch) {
                fprintf(fp, "#declare knot%d = bicubic_patch {\n", optik_patch_number);
                fputs("   type 1 flatness 0.01 u_steps 3 v_steps 3,", fp);
                for (int row = 0; row < 4; row++)
                    for (int col = 0; col < 4; col++) {
                        const double* p = B[row][col];
                        fprintf(fp, "   <%f, %f, %f>%s", p[0], p[1], p[2], row == 3 && col == 3 ? "" : ",\n");
                    }
                fprintf(fp, "\n   texture {ksurf}\n}\nobject {knot%d transform ND_transform}\n", optik_patch_number);
            }
            // Counts skipped patches too, as the ring is worked out from this number.
            optik_patch_number++;
        }
    }
    release_buffers();
}

// Keeps one point per ring, the one at nurbs_path_start, and thins those by knot_as_path_skip.
// With par_nseg 8, start 3 and skip 2, quads 3, 11 and 19 qualify, and 3 and 19 are written.
void knot_path_end_polygon() {
    if (!fp_output) return;
    const int q = nurbs_cv_count++;
    if (par_nseg < 1 || q % par_nseg != nurbs_path_start) return;
    const int c = knot_as_path_count++;
    if (c % knot_as_path_skip == 0) mesh_vertex(fp_output, vertex_a, 48);
}

void knot_raw_path_end_polygon() {
    if (!fp_output) return;
    const int q = nurbs_cv_count++;
    if (par_nseg < 1 || q % par_nseg != nurbs_path_start) return;
    const int c = knot_as_path_count++;
    if (c % knot_as_path_skip == 0) fprintf(fp_output, "%f %f %f\n", vertex_a[0], vertex_a[1], vertex_a[2]);
}

namespace {
void polyline_quad() {
    export_progress(par_npoly);
    par_npoly++;
    fputs("POLYLINE\n  8\n0\n 66\n1\n 70\n8\n  0\n", fp_output);
    // Corner a comes again at the end to close the outline.
    for (const double* v : {vertex_a, vertex_b, vertex_c, vertex_d, vertex_a})
        fprintf(fp_output, "VERTEX\n  8\n0\n 10\n%f\n 20\n%f\n 30\n%f\n 70\n32\n  0\n", v[0], v[1], v[2]);
    fputs("SEQEND\n  8\n0\n  0\n", fp_output);
}

void face_quad() {
    export_progress(par_npoly);
    par_npoly++;
    fprintf(fp_output,
            "3DFACE\n  8\n0\n 10\n%f\n 20\n%f\n 30\n%f\n 11\n%f\n 21\n%f\n 31\n%f\n 12\n%f\n 22\n%f\n 32\n%f\n"
            " 13\n%f\n 23\n%f\n 33\n%f\n  0\n",
            vertex_a[0], vertex_a[1], vertex_a[2], vertex_b[0], vertex_b[1], vertex_b[2], vertex_c[0], vertex_c[1],
            vertex_c[2], vertex_d[0], vertex_d[1], vertex_d[2]);
}

// pgdxf (faces 0) and pfdxf (faces 1)
void polygon_export(bool faces, const char* word1, const char* word2, int npar) {
    char name[300];
    const char* base = npar >= 1 ? word1 : "knot";
    if (faces) name_with_extension(name, sizeof name, base, ".dxf");
    else snprintf(name, sizeof name, "%s.dxf", base);
    FILE* stream;
    if (!open_file(name, "w", &stream)) return;
    fix_twist_if_smart(0);
    // Sets the view's functions aside before others are chosen; done_drawing brings them back, so
    // every way out past this point must go through it.
    save_restore_drawing_function(0);
    const bool broken = (npar >= 2 && scom(word2, "broken")) || drawing_function_is_broken;
    if (broken) output_it("Drawing as a broken surface.\n");
    set_drawing_functions(faces ? (broken ? "broken-3dface-dxf" : "3dface-dxf")
                                : (broken ? "broken-polygon-dxf" : "polygon-dxf"));
    drawing_file_begins();
    total_number_of_things = par_nseg * number_of_beads * par_ncur;
    if (faces) {
        snprintf(output_buffer, sizeof output_buffer, "Number of faces is %d.\n", total_number_of_things);
        output_it(output_buffer);
        fputs("  0\nSECTION\n  2\nENTITIES\n  0\n", stream);
    } else {
        snprintf(output_buffer, sizeof output_buffer,
                 "*** NOTE: This outputs DXF polylines. Use `pfdxf' if you want 3DFACEes.\nNumber of polylines is "
                 "%d.\n",
                 total_number_of_things);
        output_it(output_buffer);
        copy_file_to_output(nodarium_resource_directory, "PolygonDXF", stream);
    }
    fp_output = stream;
    // the quads' progress stands open: a complaint or the notice begins its own line
    ProgressLine progress;
    draw_file_scene();
    // Starts with ENDSEC alone because each quad's text ends with the group code 0.
    fputs(faces ? "ENDSEC\n  0\nEOF\n\n" : "ENDSEC\n  0\nEOF\n", stream);
    if (!done_drawing(stream, name)) return;
    snprintf(output_buffer, sizeof output_buffer, "-\nData written to file `%s'.\n", name);
    output_it(output_buffer);
}
}  // namespace

void polygon_dxf_end_polygon() {
    if (fp_output) polyline_quad();
}
void broken_polygon_dxf_end_polygon() {
    if (!fp_output) return;
    pfun_break_up_stuff();
    polyline_quad();
}
void polygon_3dface_dxf_end_polygon() {
    if (fp_output) face_quad();
}
void broken_polygon_3dface_dxf_end_polygon() {
    if (!fp_output) return;
    pfun_break_up_stuff();
    face_quad();
}

void output_knot_as_polygon_3dface_dxf(const char* word1, const char* word2, int npar) {
    polygon_export(true, word1, word2, npar);
}

void output_knot_as_polygon_dxf(const char* word1, const char* word2, int npar) {
    polygon_export(false, word1, word2, npar);
}

void output_knot_as_NURBS(const char* file, const char* patch, const char* shader, int npar) {
    if (!one_component(true)) return;
    fix_twist_if_smart(1);
    char name[300];
    snprintf(name, sizeof name, "%s.sdl", npar >= 1 ? file : "knot");
    const char* patch_name = npar >= 2 ? patch : "KnotPatch";
    const char* shader_name = npar >= 3 ? shader : "KnotShader";
    FILE* stream;
    if (!open_file(name, "w", &stream)) return;
    draw_into(stream, "NURBS");
    init_NURBS_Bezier();
    // the head's counts and closure are known once the tube is drawn
    draw_file_scene();
    if (!links[0].closed) finish_NURBS_open_tube();
    output_NURBS_header(patch_name, shader_name);
    close_NURBS(patch_name);
    if (done_drawing(stream, name)) report_written(name);
}

void output_knot_as_dxf(const char* file, int ufudge, int vfudge, int npar) {
    if (knot_drawing_mode & 0x2) {
        output_it("Writing DXF 3DFACEs.\n");
        // Passes at most the file name on, since the fudge values have no part in the face export.
        output_knot_as_polygon_3dface_dxf(file, "", npar >= 1 ? 1 : 0);
        return;
    }
    if (!one_component(false)) return;
    fix_twist_if_smart(1);
    char name[300];
    snprintf(name, sizeof name, "%s.dxf", npar >= 1 ? file : "knot");
    FILE* stream;
    const bool open = !links[0].closed;
    if (!open_with_head(name, "Header.dxf", &stream, open)) return;
    draw_into(stream, "NURBS");
    init_NURBS_Bezier();
    draw_file_scene();
    if (open) finish_NURBS_open_tube();
    if (ufudge == 0 && vfudge == 0) close_dxf();
    else close_Alias_Sketch_dxf(ufudge, vfudge);
    if (done_drawing(stream, name)) report_written(name);
}

void output_knot_as_Bezier_Patches(const char* word1, const int* ints, int npar) {
    if (npar >= 1 && strcmp(word1, "skip") == 0) {
        // All four values are read as soon as npar reaches 2, so ints must hold five entries;
        // without them the command only reports.
        if (npar >= 2) {
            bezier_patch_hsize = ints[1];
            bezier_patch_vsize = ints[2];
            bezier_patch_hskip = ints[3];
            bezier_patch_vskip = ints[4];
        }
        snprintf(output_buffer, sizeof output_buffer, "Bezier patch hsize = %d, vsize = %d, hskip = %d, vskip = %d.\n",
                 bezier_patch_hsize, bezier_patch_vsize, bezier_patch_hskip, bezier_patch_vskip);
        output_it(output_buffer);
        return;
    }
    if (number_of_beads < 3 || number_of_components < 1) {
        complain("!nothing to output");
        return;
    }
    if (par_ncur < 1) {
        complain("!bad value (%d) for ncur", par_ncur);
        return;
    }
    if (number_of_components > 1) {
        complain("!this commands only works for one component knots");
        return;
    }
    // For a closed knot the limit is set so high that the patches all round pass.
    nurbs_max_patch = links[0].closed || par_debug_mode == 75465 ? 1999888777 : (number_of_beads - 3) * par_ncur;
    fix_twist_if_smart(1);
    char name[300];
    name_with_extension(name, sizeof name, npar == 1 ? word1 : "knot", ".pov");
    FILE* stream;
    if (!open_file(name, "w", &stream)) return;
    // Makes close_Bezier declare the transform and name the first patch knot0.
    optik_patch_number = 0;
    nurbs_povray = 1;
    draw_into(stream, "NURBS");
    init_NURBS_Bezier();
    draw_file_scene();
    // The open tube's ends are not closed first as for NURBS; instead nurbs_max_patch leaves out
    // the patches that would join them.
    close_Bezier();
    if (!done_drawing(stream, name)) return;
    snprintf(output_buffer, sizeof output_buffer, "data written to file `%s'\n", name);
    output_it(output_buffer);
}

void output_knot_as_path(int dxf, const char* file, const char* word2, int start, const char* word3, int skip,
                         int npar) {
    knot_as_path_skip = 1;
    if (npar == 2 && scom(word2, "frame")) {
        knot_as_path_skip = 1;
    } else if (npar >= 3) {
        if (scom(word3, "ncur")) {
            // One point per bead, as each bead has par_ncur rings.
            knot_as_path_skip = par_ncur;
        } else if (skip < 1) {
            complain("!Skip value must be positive.");
            return;
        } else {
            knot_as_path_skip = skip;
        }
    }
    // A par_ncur of 0 would otherwise reach the remainder in the path hooks as a division by zero.
    if (knot_as_path_skip < 1) knot_as_path_skip = 1;
    knot_as_path_count = 0;
    if (!one_component(false)) return;
    fix_twist_if_smart(1);
    char name[300];
    FILE* stream;
    if (dxf) {
        snprintf(name, sizeof name, "%s.dxf", npar >= 1 ? file : "knot-path");
        if (!open_with_head(name, "Bspline-curve-header.dxf", &stream)) return;
    } else {
        snprintf(name, sizeof name, "%s", npar >= 1 ? file : "knot-path");
        if (!open_file(name, "w", &stream)) return;
    }
    draw_into(stream, dxf ? "path" : "rawpath");
    nurbs_cv_count = 0;
    // Brings the start within one ring: 11 with par_nseg 8 gives 3.
    nurbs_path_start = par_nseg > 0 && npar >= 2 ? start % par_nseg : 0;
    if (nurbs_path_start != 0) {
        snprintf(output_buffer, sizeof output_buffer, "Starting at vertex %d.\n", nurbs_path_start);
        output_it(output_buffer);
    }
    const int drawing = par_drawing, mode = knot_drawing_mode;
    par_drawing = 1;
    if (knot_drawing_mode != 512) knot_drawing_mode = 1;
    {
        FileDrawingStop stop;
        // Draws the knot alone rather than the whole scene, so that no other object's quads are
        // counted into the path.
        draw_knot();
    }
    par_drawing = drawing;
    knot_drawing_mode = mode;
    if (dxf) fputs(end_of_mesh, stream);
    if (done_drawing(stream, name)) report_written(name);
}
