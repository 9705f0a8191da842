// proximity_map_gl.cpp — the proximity map's cells: one vertex array and one colour array, drawn unlit.
#include <GL/freeglut.h>

#include "graphics/graphics_gl.h"

void GlutGraphics::draw_coloured_quads(const float* xy, const unsigned char* rgb, int count) {
    if (count <= 0) return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, rgb);
    glDrawArrays(GL_QUADS, 0, 4 * count);
    glPopClientAttrib();
    glPopAttrib();
}
