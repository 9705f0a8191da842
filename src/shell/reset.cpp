// reset.cpp — `reset` and the goodies commands registered beside it.
#include "shell/reset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdarg>
#include <string>

#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "render/frame.h"
#include "render/view_rotation.h"
#include "scene/accumulation.h"
#include "shell/function_keys.h"
#include "shell/modules.h"
#include "shell/windows.h"

bool reset_keeps_view = false;
double permanent_nonprop_scale[3] = {1.0, 1.0, 1.0};

namespace {
// formatted console text of several values, bounded
__attribute__((format(printf, 1, 2))) void print_formatted(const char* format, ...) {
    char text[400];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    output_it(text);
}
}  // namespace

void reset_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    char option[command_word_size];
    snprintf(option, sizeof option, "%s", npar >= 1 ? words[1] : "");
    reset_parameters_and_stuff(option);
}

// The matrices live in the GL state of the view window; without graphics there are none to show.
void show_current_matrix() {
    if (!doing_graphics) return;
    select_view_window();
    double projection[16], modelview[16];
    read_gl_matrices(projection, modelview);
    output_it("Projection matrix:\n");
    mat4x4print(projection);
    output_it("Viewing matrix:\n");
    mat4x4print(modelview);
    output_it("Rotation matrix:\n");
    mat4x4print(rotL);
}

void GL_info(int npar, const char* word) {
    if (!doing_graphics) {
        output_it("Not running in graphics mode.\n");
        return;
    }
    const GLInfoReport info = read_gl_info();
    output_long_text(std::string("OpenGL version: ") + info.version + "\n");
    output_long_text(std::string("Vendor: ") + info.vendor + "\n");
    output_long_text(std::string("Renderer: ") + info.renderer + "\n");
    hw_accumulation_buffer_present = info.accumulation_bits[1] >= 8;
    if (npar < 1 || !word) return;
    if (scom(word, "ext")) {
        output_long_text(std::string("Extensions: ") + info.extensions + "\n");
        return;
    }
    print_formatted("Point sizes from %f to %f with granularity %f.\n", info.point_sizes[0], info.point_sizes[1],
              info.point_granularity);
    print_formatted("Line widths from %f to %f with granularity %f.\n", info.line_widths[0], info.line_widths[1],
              info.line_granularity);
    print_formatted("draw buffer: %d %d %d %d (bits in red, green, blue, alpha channels)\n", info.colour_bits[0],
              info.colour_bits[1], info.colour_bits[2], info.colour_bits[3]);
    output_it("depth buffer: %d bits,  ", info.depth_bits);
    output_it("stencil buffer: %d bits\n", info.stencil_bits);
    print_formatted("accumulation buffer: %d %d %d %d (bits in red, green, blue, alpha channels)\n",
              info.accumulation_bits[0], info.accumulation_bits[1], info.accumulation_bits[2],
              info.accumulation_bits[3]);
    output_it("max texture size: %d,  ", info.max_texture_size);
    output_it("max hardware lights: %d,  ", info.max_lights);
    output_it("number aux buffers: %d\n", info.aux_buffers);
    output_it("use the command `GLinfo ext' to see supported extensions\n");
}

void graphicsNap(double seconds) {
    if (!doing_graphics) return;
    const double start = elapsed_T();
    while (elapsed_T() - start < seconds) {
    }
}

void check_mouse_buttons_perform_action() {}

void chkmouse(char[][command_word_size], int*, double*, unsigned char*, int) { check_mouse_buttons_perform_action(); }

namespace {
void show_current_matrix_command(char[][command_word_size], int*, double*, unsigned char*, int) { show_current_matrix(); }

void GL_info_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    GL_info(npar, npar >= 1 ? words[1] : nullptr);
}
}  // namespace

void nonPropPerm(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    if (npar != 3) {
        output_it("usage: NONPROP x y z\n");
        return;
    }
    for (int k = 0; k < 3; k++) permanent_nonprop_scale[k] = reals[k];
    print_formatted("PERMANENT non-proportional scaling set to %f, %f, %f\n", reals[0], reals[1], reals[2]);
}

void DISPATCH_goodies() {
    commandDispatch::addCallback("reset", reset_command);
    commandDispatch::addCallback("glmatrix", show_current_matrix_command);
    commandDispatch::addCallback("GLinfo", GL_info_command);
    commandDispatch::addCallback("chkmouse", chkmouse);
    commandDispatch::addCallback("NONPROP", nonPropPerm);
    commandDispatch::addCallback("func,function", func_command);
}
