// proximity_map_gl.cpp — the proximity map's cells: one texel a cell, or (where no texture of the size can
// be made) one vertex array and one colour array of quads.
#include <GL/freeglut.h>

#include "graphics/graphics_gl.h"

// Returns the texture to use from now on, or 0, on which draw_proximity_map_cells falls back to
// quads. On 0 the old texture has been deleted, so the caller must not keep its id.
unsigned GlutGraphics::load_cell_image(unsigned id, const unsigned char* rgb, int n) {
    GLuint texture = id;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (n <= 0 || n > largest) {
        if (texture) glDeleteTextures(1, &texture);
        return 0;
    }
    // Empties errors left by earlier calls, so that the check after the upload reports only this
    // texture's.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (!texture) glGenTextures(1, &texture);
    glPushAttrib(GL_TEXTURE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows are 3 * n bytes without padding. Under the default alignment of 4, n = 5 would be read
    // as 16 bytes a row instead of 15 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, texture);
    // each cell keeps its own colour, however far the map is zoomed or turned
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, n, n, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    const bool made = glGetError() == GL_NO_ERROR;
    glPopClientAttrib();
    glPopAttrib();
    if (!made) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

// Draws in cell units: at n = 100, x = 37.5 gives s = 0.375, inside texel 37.
void GlutGraphics::draw_cell_image(unsigned id, int n) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id);
    // The texel replaces the current colour, which would otherwise tint the map.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0);
    glVertex2d(0, 0);
    glTexCoord2d(1, 0);
    glVertex2d(n, 0);
    glTexCoord2d(1, 1);
    glVertex2d(n, n);
    glTexCoord2d(0, 1);
    glVertex2d(0, n);
    glEnd();
    glPopAttrib();
}

// Each quad takes 8 floats of xy and 12 bytes of rgb, the colour repeated for its four corners.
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
    // The product fits an int because draw_quads turns away more than INT_MAX / 4 quads.
    glDrawArrays(GL_QUADS, 0, 4 * count);
    glPopClientAttrib();
    glPopAttrib();
}
