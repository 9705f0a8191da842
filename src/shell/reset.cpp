// reset.cpp — `reset` and the goodies commands registered beside it.
#include "shell/reset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdarg>

#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "render/frame.h"
#include "render/view_rotation.h"
#include "scene/accumulation.h"
#include "shell/function_keys.h"
#include "shell/windows.h"

bool reset_keeps_view = false;
double permanent_nonprop_scale[3] = {1.0, 1.0, 1.0};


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

void graphicsNap(double seconds) {
    if (!doing_graphics) return;
    const double start = elapsed_T();
    while (elapsed_T() - start < seconds) {
    }
}

void check_mouse_buttons_perform_action() {}

