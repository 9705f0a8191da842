// specials_gl.cpp — the few GL calls of the specials and overlays that the services lacked.
#include "graphics/graphics_gl.h"

#include <GL/freeglut.h>

// Passes drawing requests of the scene code straight to GL or GLUT and keeps no state of its own.
// The begin and push calls only open something, so the caller has to close it, as
// draw_specials_camera does with pop_attributes.
void GlutGraphics::begin_lines() { glBegin(GL_LINES); }

void GlutGraphics::push_lighting_attribute() { glPushAttrib(GL_LIGHTING_BIT); }

void GlutGraphics::push_overlay_attributes() { glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT); }

void GlutGraphics::clip_plane(const double equation[4]) { glClipPlane(GL_CLIP_PLANE0, equation); }

void GlutGraphics::sphere(double radius, int slices, int stacks, bool solid) {
    if (solid) glutSolidSphere(radius, slices, stacks);
    else glutWireSphere(radius, slices, stacks);
}

void GlutGraphics::smoothing(bool lines, bool on) {
    const GLenum what = lines ? GL_LINE_SMOOTH : GL_POINT_SMOOTH;
    if (on) glEnable(what);
    else glDisable(what);
}
