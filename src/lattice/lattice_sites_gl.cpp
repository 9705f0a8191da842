// lattice_sites_gl.cpp — the points of the lattice sites: one vertex array, drawn unlit.
#include <GL/freeglut.h>

#include "graphics/graphics_gl.h"

void GlutGraphics::draw_points(const float* xyz, int count, const float rgb[3]) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3fv(rgb);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, xyz);
    glDrawArrays(GL_POINTS, 0, count);
    glPopClientAttrib();
    glPopAttrib();
}
