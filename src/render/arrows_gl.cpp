// arrows_gl.cpp — the display lists and the cone that the orientation arrows are made of.
#include "graphics/graphics_gl.h"

#include <GL/freeglut.h>

void GlutGraphics::begin_list(unsigned* list) {
    if (!*list) *list = glGenLists(1);
    glNewList(*list, GL_COMPILE);
}

void GlutGraphics::end_list() { glEndList(); }

void GlutGraphics::solid_cone(double base, double height, int slices, int stacks) {
    glutSolidCone(base, height, slices, stacks);
}
