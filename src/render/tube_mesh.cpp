// tube_mesh.cpp — the tube mesh generator and the mesh-tube style.
#include "render/tube_mesh.h"

#include <cmath>
#include <cstdio>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/component_hues.h"
#include "model/point.h"
#include "render/component_colours.h"
#include "render/cross_sections.h"
#include "render/draw.h"
#include "render/materials.h"
#include "render/tubes.h"
#include "graphics/text.h"
#include "graphics/graphics.h"

namespace {
// Turns the centreline of a component into a surface of quads and caps, handed out through
// replaceable callbacks. drawFilamentC picks the cross-section, radius and step count, then feeds
// centreline points in path order to Generator::ring, which carries a frame from point to point
// and joins each new ring to the one before. Open components start and finish through
// Generator::cap, closed ones return to their first points. The callbacks and the ring buffers are
// shared by the callers, so a caller installs its own callbacks before it asks for a mesh.
TubeStartFunction start_fn = nullptr;
TubeEmitFunction begin_quad_fn = nullptr, begin_polygon_fn = nullptr, begin_triangles_fn = nullptr,
                 end_fn = nullptr;
TubeVectorFunction vertex_fn = nullptr, normal_fn = nullptr;
TubeFirstRingFunction first_ring_fn = nullptr;

inline void emit_vertex(double* v) {
    if (vertex_fn) vertex_fn(v);
}
inline void emit_normal(double* n) {
    if (normal_fn) normal_fn(n);
}
inline void emit_end() {
    if (end_fn) end_fn();
}

// the generator's state over the rings of one component
struct Generator {
    // Both pointers refer to locals of drawFilamentC, so a Generator must not outlive that call.
    const std::vector<Nodarium::Point>* shape = nullptr;
    const std::vector<int>* cap_indices = nullptr;
    int m = 0;  // ring points
    double r0 = 0, twist_rate = 0;
    // very_first is the point that only starts the path, first_ring_centre the next distinct one,
    // where the first ring is built. A closed tube has to revisit both.
    double previous[3] = {0, 0, 0}, very_first[3] = {0, 0, 0}, first_ring_centre[3] = {0, 0, 0};
    bool starting = true, first_ring = true, capture_start = false;
    // Twist angle in radians of the ring about to be built. It grows with the distance travelled,
    // so the twist does not depend on how finely the path is cut.
    double theta = 0;
    double a_prev[3] = {0, 0, 0}, b_prev[3] = {0, 0, 0};
    // Position along the component for the wavy radius, advanced once per ring built, unlike
    // theta, which follows length.
    double phase = 0, phase_step = 0;
    int rings = 0;
    double least = 0, greatest = 0;
    // set once a ring of this component has been built: until then the ring buffers hold another's
    bool built = false;

    void ring(const double* P);
    void cap(int which, const FilamentC& c, int steps_per_bead);
};

// A ring needs a direction, so the first call only stores its point. The second builds a ring
// without quads, and later calls build a ring and join it to the last one. The order of calls is
// therefore the order of the surface.
void Generator::ring(const double* P) {
    rings++;
    if (par_verbose >= 3) drawBigPoint(const_cast<double*>(P), rings);
    if (starting) {
        copy_vector(previous, P);
        copy_vector(very_first, P);
        starting = false;
        first_ring = true;
        theta = 0;
        capture_start = true;
        least = 1e300;
        greatest = 0;
        return;
    }
    double T[3];
    sub_vector(T, previous, P);
    const double L = sqrt(dot(T, T));
    // A repeated point gives no direction. Returning before previous, theta and phase change drops
    // it as if it had never been passed, and the next distinct point joins to the last real ring.
    if (L == 0) {
        if (par_debug_mode) {
            snprintf(output_buffer, sizeof output_buffer, "mag diff is zero!  call is %d\n", rings);
            output_it(output_buffer);
        }
        return;
    }
    for (double& t : T) t /= L;
    if (par_debug_mode > 3) {
        if (L < least) least = L;
        if (L > greatest) greatest = L;
    }
    double a[3], b[3];
    // The first frame may point anywhere across the path. Later ones take the previous b, remove
    // its part along T and normalise, which carries the frame round bends without adding roll of
    // its own; the wanted twist comes from theta alone.
    if (first_ring) {
        perp_vector(a, T);
        normalize_vector(a, a);
        cross(b, a, T);
        copy_vector(first_ring_centre, P);
    } else {
        cross(a, T, b_prev);
        normalize_vector(a, a);
        cross(b, a, T);
        normalize_vector(b, b);
    }
    built = true;
    const double ct = cos(theta), st = sin(theta);
    double u[3], v[3];
    for (int k = 0; k < 3; k++) {
        // u and v are a and b turned by theta within the ring's plane. a and b themselves stay
        // untwisted, because they are what the next ring inherits.
        u[k] = a[k] * ct - b[k] * st;
        v[k] = a[k] * st + b[k] * ct;
    }
    double r = r0;
    // With par_vcyl_A 0.5 the radius swings between 0.5 and 1.5 times r0, par_vcyl_n waves for
    // each full turn of phase.
    if (par_vcyl_n != 0) r = r0 * (1 + par_vcyl_A * cos(par_vcyl_phi + par_vcyl_n * phase));
    for (int i = 0; i < m; i++) {
        const Nodarium::Point& s = (*shape)[static_cast<size_t>(i)];
        double d[3];
        // Section coordinates are in tenths of the radius: a point at (10, 0) lands exactly r from
        // the centre, one at (5, 0) halfway out.
        for (int k = 0; k < 3; k++) d[k] = 0.1 * s.x * u[k] + 0.1 * s.y * v[k];
        copy_vector(curve_normal[i], d);
        normalize_vector(curve_normal[i], curve_normal[i]);
        for (int k = 0; k < 3; k++) this_curve_seg[i][k] = P[k] + r * d[k];
    }
    // Advanced after the ring is placed, so the first ring stands at angle 0. A twist of 1000 over
    // a step of 0.2 adds 1000 x 0.2 x 0.0005 = 0.1 radian.
    theta += twist_rate * L * 0.0005;
    if (first_ring) {
        first_ring = false;
    } else {
        for (int i = 0; i < m; i++) {
            const int j = (i + 1) % m;
            // A missing quad callback does not hold back the normal and vertices that follow; a
            // cap, in contrast, is dropped when its begin callback is missing.
            if (begin_quad_fn) begin_quad_fn();
            double e1[3], e2[3], n[3];
            // One flat normal per quad, from the two edges that meet at this ring's point j. The
            // radial normals in curve_normal are not emitted here.
            sub_vector(e1, this_curve_seg[i], this_curve_seg[j]);
            sub_vector(e2, last_curve_seg[j], this_curve_seg[j]);
            cross(n, e1, e2);
            normalize_vector(n, n);
            emit_normal(n);
            emit_vertex(last_curve_seg[i]);
            emit_vertex(last_curve_seg[j]);
            emit_vertex(this_curve_seg[j]);
            emit_vertex(this_curve_seg[i]);
            emit_end();
        }
    }
    if (capture_start) {
        for (int i = 0; i < m; i++) copy_vector(end_caps_curve_seg_begin[i], this_curve_seg[i]);
        capture_start = false;
    }
    // Must follow the quads, which still read the previous ring from last_curve_seg.
    for (int i = 0; i < m; i++) {
        copy_vector(last_curve_seg[i], this_curve_seg[i]);
        copy_vector(last_curve_normal[i], curve_normal[i]);
    }
    if (par_verbose > 2) {
        double c[3];
        cross(c, a, b);
        drawTriad(const_cast<double*>(P), a, b, c);
    }
    copy_vector(previous, P);
    copy_vector(a_prev, a);
    copy_vector(b_prev, b);
    phase += phase_step;
}

// Saves the ring just built, because the next call of ring overwrites this_curve_seg. Both caps
// use the same buffer, so the start cap is emitted before the end cap is built.
void keep_cap_ring(int m) {
    for (int i = 0; i < m; i++) copy_vector(end_caps_curve_seg[i], this_curve_seg[i]);
}

// Builds the straight half segment between an end bead and the midpoint M to its neighbour, then
// closes the tube at the bead. The start cap must be the first thing fed to a fresh Generator and
// the end cap the last.
void Generator::cap(int which, const FilamentC& c, int steps_per_bead) {
    const int h = steps_per_bead < 4 ? 2 : steps_per_bead / 2;
    double e[3], M[3], d[3], P[3], normal[3];
    if (which == 0) {
        copy_vector(e, location[c.first]);
        for (int k = 0; k < 3; k++) M[k] = (e[k] + location[next_bead[c.first]][k]) / 2;
        for (int k = 0; k < 3; k++) d[k] = (M[k] - e[k]) / h;
        // This point lies one step outside the tube and is only stored by ring, so that the first
        // real ring falls on the end bead itself. With e at 0, M at 1 and h = 2 the points are
        // -0.5 (stored), 0 and 0.5; M is left to the path of the next bead.
        for (int k = 0; k < 3; k++) P[k] = e[k] - d[k];
        ring(P);
        ring(e);
        keep_cap_ring(m);
        for (int step = 1; step < h; step++) {
            for (int k = 0; k < 3; k++) P[k] = e[k] + step * d[k];
            ring(P);
        }
        if (par_debug_mode >= 4) output_it("Begin Endcap %f\n", m > 0 ? end_caps_curve_seg[0][2] : 0.0);
        for (int k = 0; k < 3; k++) normal[k] = -d[k];
    } else {
        copy_vector(e, location[c.last]);
        for (int k = 0; k < 3; k++) M[k] = (location[prev_bead[c.last]][k] + e[k]) / 2;
        for (int k = 0; k < 3; k++) d[k] = (e[k] - M[k]) / h;
        for (int step = 0; step <= h; step++) {
            // The last step takes e itself, so that rounding in M + h x d cannot move the cap off
            // the bead.
            for (int k = 0; k < 3; k++) P[k] = step == h ? e[k] : M[k] + step * d[k];
            ring(P);
        }
        keep_cap_ring(m);
        if (par_debug_mode >= 4) output_it("End Endcap %f\n", m > 0 ? end_caps_curve_seg[0][2] : 0.0);
        copy_vector(normal, d);
    }
    // a component whose beads all coincide has no ring to cap
    if (m < 3 || !built) return;
    normalize_vector(normal, normal);
    // The cap's normal goes out before its begin callback, whereas a quad's comes after. Callbacks
    // have to accept both orders.
    emit_normal(normal);
    if (first_ring_fn) {
        if (which == 0) first_ring_fn(*cap_indices, end_caps_curve_seg);
        return;
    }
    if (cap_indices->empty()) {
        if (!begin_polygon_fn) return;
        begin_polygon_fn();
        // The start cap runs backwards, so that both caps wind the same way when looked at from
        // outside the tube.
        if (which == 0)
            for (int i = m - 1; i >= 0; i--) emit_vertex(end_caps_curve_seg[i]);
        else
            for (int i = 0; i < m; i++) emit_vertex(end_caps_curve_seg[i]);
        emit_end();
    } else {
        if (!begin_triangles_fn) return;
        begin_triangles_fn();
        const std::vector<int>& list = *cap_indices;
        const int n = static_cast<int>(list.size());
        for (int k = 0; k < n; k++) {
            // Reversing the whole list also reverses each triangle: 0 1 2, 0 2 3 becomes 3 2 0, 2
            // 1 0.
            const int index = list[static_cast<size_t>(which == 0 ? n - 1 - k : k)];
            // The section may have been cut to max_par_nseg points after its triangles were made;
            // the test keeps the read inside the ring.
            if (index >= 0 && index < m) emit_vertex(end_caps_curve_seg[index]);
        }
        emit_end();
    }
}

// The counts last reported, so that the debug lines appear again only when one of them changes.
int debug_last_steps = -1, debug_last_points = -1;

// the mesh-tube style's plain GL output
void gl_quad() { graphics().begin_primitive(0); }
void gl_polygon() { graphics().begin_primitive(1); }
// The two begin calls number their shapes separately: 0 is quads in begin_primitive and triangles
// here.
void gl_triangles() { graphics().begin_more_primitive(0); }
void gl_end() { graphics().end_primitive(); }
void gl_vertex(double* v) { graphics().vertex(v); }
void gl_normal(double* n) { graphics().normal(n); }
}  // namespace

void drawBigPoint(double* p, int n) {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    // Lighting is off so that the plain colour shows. It is switched on at the end whatever it was
    // before, as in drawTriad.
    g.enable(GLCapability::lighting, false);
    g.colour(1, 1, 1, 1);
    g.point_size(4);
    g.begin_more_primitive(1);
    g.vertex(p);
    g.end_primitive();
    char label[32];
    snprintf(label, sizeof label, "  %d", n);
    draw_fw_text(p[0], p[1], p[2], label);
    g.point_size(1);
    g.enable(GLCapability::lighting, true);
}

void drawTriad(double* p, double* a, double* b, double* c) {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.enable(GLCapability::lighting, false);
    const double* axes[3] = {a, b, c};
    const float colours[3][3] = {{1, 0.3f, 0.3f}, {0.3f, 1, 0.3f}, {0.3f, 0.3f, 1}};
    for (int k = 0; k < 3; k++) {
        double q[3];
        for (int i = 0; i < 3; i++) q[i] = p[i] + axes[k][i];
        g.colour(colours[k][0], colours[k][1], colours[k][2], 1);
        g.begin_primitive(2);
        g.vertex(p);
        g.vertex(q);
        g.end_primitive();
    }
    g.enable(GLCapability::lighting, true);
}

// The set stays installed until the next call replaces it. The first-ring callback is kept apart
// and is not changed here.
void drawTubeSetPfuns(TubeStartFunction start, TubeEmitFunction begin_quad, TubeEmitFunction begin_polygon,
                      TubeEmitFunction begin_triangles, TubeEmitFunction end, TubeVectorFunction vertex,
                      TubeVectorFunction normal) {
    start_fn = start;
    begin_quad_fn = begin_quad;
    begin_polygon_fn = begin_polygon;
    begin_triangles_fn = begin_triangles;
    end_fn = end;
    vertex_fn = vertex;
    normal_fn = normal;
}

void drawTubeSetFirstRingCallback(TubeFirstRingFunction f) { first_ring_fn = f; }

void bigPointCallback(TubeBigPointFunction, TubeTriadFunction) {}

// Returns false only when the stop looks end the mesh; a null or hidden component counts as done.
bool drawFilamentC(FilamentC* c, StopLooks* stop) {
    if (!c || (c->flags & 2)) return true;
    if (par_debug_mode >= 4) output_it("\ndraw\n");
    if (!this_curve_seg) initialize_cos_sin_cyl();

    Generator g;
    g.r0 = c->cyl_rad != 0 ? c->cyl_rad : par_sradius;
    std::vector<int> triangles;
    std::vector<Nodarium::Point> shape;
    bool found = false;
    if (c->xsect[0]) shape = xsectGet(c->xsect, &triangles, &found);
    if (!found) {
        int n = c->nseg >= 2 ? c->nseg : par_nseg;
        if (n > max_par_nseg) n = max_par_nseg;
        shape = xsectCircular(n);
        // An empty triangle list is what makes cap emit the ring as one polygon, so nothing from a
        // failed lookup may remain in it.
        triangles.clear();
    }
    // the ring buffers hold max_par_nseg + 1 points, whatever was installed before the limit changed
    g.m = static_cast<int>(shape.size());
    if (g.m > max_par_nseg) {
        snprintf(output_buffer, sizeof output_buffer, "BAD: %d %d !!!\n", max_par_nseg, g.m);
        output_it(output_buffer);
        g.m = max_par_nseg;
    }
    g.shape = &shape;
    g.cap_indices = &triangles;
    int s = c->ncur >= 1 ? c->ncur : par_ncur;
    // An odd count goes up to the next even one, 3 to 4, so that a half segment at a cap is a
    // whole number of steps. start_fn receives the rounded count.
    if (s % 2) s++;
    g.twist_rate = c->twist;
    if (start_fn) start_fn(c, g.m, s, c->twist);
    if (par_debug_mode >= 6 && (s != debug_last_steps || g.m != debug_last_points)) {
        snprintf(output_buffer, sizeof output_buffer, "end cap triangle count is %d\n",
                 static_cast<int>(triangles.size()));
        output_it(output_buffer);
        snprintf(output_buffer, sizeof output_buffer, "ncur = %d, nseg = %d\n", s, g.m);
        output_it(output_buffer);
        debug_last_steps = s;
        debug_last_points = g.m;
    }
    g.starting = true;
    g.rings = 0;

    const int beads = c->last - c->first + 1;
    // One turn is spread over beads x par_ncur rings: 10 beads at 4 give 2 pi / 40. With either at
    // zero the phase stands still instead of dividing by zero.
    g.phase_step = beads > 0 && par_ncur > 0 ? 2 * M_PI / (beads * par_ncur) : 0;
    g.phase = 0;
    int from = c->first, to = c->last;
    if (!c->closed) {
        // The caps cover the outer half segments, so the end beads have no curve of their own.
        // With two beads, from is past to, the loop does not run and the two caps meet at the
        // midpoint.
        from = next_bead[c->first];
        to = prev_bead[c->last];
        g.cap(0, *c, s);
    }
    const long quads_a_bead = static_cast<long>(s) * g.m;
    for (int p = from; p <= to; p++) {
        // Looked at before each bead, with the quads it will add, such as 4 steps x 12 points =
        // 48. Stopping leaves the tube without its closing rings or end cap.
        if (stop && stop->after(quads_a_bead)) return false;
        BeadPath(location[p], location[prev_bead[p]], location[next_bead[p]]).each(s, [&g](const double* B) {
            g.ring(B);
        });
    }
    if (c->closed) {
        const double first_point[3] = {g.very_first[0], g.very_first[1], g.very_first[2]};
        const double first_centre[3] = {g.first_ring_centre[0], g.first_ring_centre[1], g.first_ring_centre[2]};
        // The first point got no ring when the path began, so closing takes two: one there, then
        // one on the first ring's centre, which covers the gap.
        g.ring(first_point);
        g.ring(first_centre);
    } else {
        g.cap(1, *c, s);
    }
    if (par_debug_mode >= 4) {
        snprintf(output_buffer, sizeof output_buffer,
                 "Y magDiff in (%f, %f) for ncur = %d, nseg = %d\nend of draw %d\n", g.least, g.greatest, s, g.m,
                 g.rings);
        output_it(output_buffer);
    }
    return true;
}

void draw_mesh_tubes() {
    if (par_smooth_tubes_colouring_mode == 2 &&
        (par_cylinder_colouring_mode == 2 || !(knot_drawing_mode & (0x2 | 0x8))))
        set_component_colours(1);
    drawTubeSetPfuns(nullptr, gl_quad, gl_polygon, gl_triangles, gl_end, gl_vertex, gl_normal);
    for (int c = 0; c < number_of_components; c++) {
        component_being_drawn_now = c;
        const FilamentC& f = links[c];
        if (par_smooth_tubes_colouring_mode == 1) bind_material(smoothtube_slot);
        else if (par_smooth_tubes_colouring_mode == 2 || par_smooth_tubes_colouring_mode == 4)
            new_set_material_rgb("smoothtubes", f.colour[0], f.colour[1], f.colour[2], "", 4);
        // A stop also leaves out the components that follow.
        if (!drawFilamentC(&links[c], knot_drawing_stop)) break;
    }
    char text[200];
    // Asked once after the loop, because OpenGL does not allow its error state to be read between
    // begin and end.
    if (graphics().gl_error(text, sizeof text)) {
        snprintf(output_buffer, sizeof output_buffer, "\n\n *** OpenGL Error: %s\n\n", text);
        output_it(output_buffer);
    }
}
