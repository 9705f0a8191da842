// main.cpp — the Nodarium program: the GL services go in before start-up.
#include "interact/selection_feedback_gl.h"
#include "graphics/graphics_gl.h"
#include "platform/clipboard_gl.h"
#include "platform/window_frames_gl.h"
#include "scene/shaders_gl.h"
#include "app/startup.h"
#include "workbench/dna.h"

int main(int argc, char** argv) {
    install_graphics(&glut_graphics());
    install_selection_feedback_gl();
    dna_draw_services.pie_slice = draw_pie_slice;
    install_clipboard_x();
    install_window_frames_x();
    install_shaders_gl();
    return initND(argc, argv);
}
