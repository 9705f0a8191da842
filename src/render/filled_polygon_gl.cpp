// filled_polygon_gl.cpp — the filled knot polygon's tessellator on GLU.
#include "graphics/graphics_gl.h"

#include <GL/glu.h>

namespace {
// Implements the graphics layer's tessellator calls on GLU, passing the resulting triangles
// straight to OpenGL's immediate mode. Calls must nest as GLU requires: begin polygon, then each
// contour with its vertices, then end polygon.
GLUtesselator* as_tess(void* tess) { return static_cast<GLUtesselator*>(tess); }

// GLU takes every callback as one untyped function pointer
template <typename F>
_GLUfuncptr callback(F f) {
    return reinterpret_cast<_GLUfuncptr>(f);
}

// The mode is passed on because GLU may emit fans and strips as well as separate triangles.
void GLAPIENTRY begin_triangles(GLenum mode) { glBegin(mode); }
void GLAPIENTRY end_triangles() { glEnd(); }
void GLAPIENTRY emit_vertex(void* data) { glVertex3dv(static_cast<const GLdouble*>(data)); }
}  // namespace

void* GlutGraphics::tess_create(double winding_rule, TessCombine combine) {
    GLUtesselator* tess = gluNewTess();
    if (!tess) return nullptr;
    gluTessCallback(tess, GLU_TESS_VERTEX, callback(emit_vertex));
    gluTessCallback(tess, GLU_TESS_BEGIN, callback(begin_triangles));
    gluTessCallback(tess, GLU_TESS_END, callback(end_triangles));
    gluTessCallback(tess, GLU_TESS_COMBINE, callback(combine));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, winding_rule);
    return tess;
}

void GlutGraphics::tess_delete(void* tess) {
    if (tess) gluDeleteTess(as_tess(tess));
}

void GlutGraphics::tess_begin_polygon(void* tess, const double normal[3]) {
    // A given normal spares GLU from estimating the plane and fixes the sign of the winding
    // numbers, on which the positive and negative rules depend.
    gluTessNormal(as_tess(tess), normal[0], normal[1], normal[2]);
    gluTessBeginPolygon(as_tess(tess), nullptr);
}

void GlutGraphics::tess_begin_contour(void* tess) { gluTessBeginContour(as_tess(tess)); }

// v serves as both the coordinates and the data pointer that emit_vertex later receives.
void GlutGraphics::tess_vertex(void* tess, double* v) { gluTessVertex(as_tess(tess), v, v); }

void GlutGraphics::tess_end_contour(void* tess) { gluTessEndContour(as_tess(tess)); }

void GlutGraphics::tess_end_polygon(void* tess) { gluTessEndPolygon(as_tess(tess)); }
