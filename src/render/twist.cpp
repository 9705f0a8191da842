// twist.cpp — twist fixing, and the commands registered with it: `twfix`, `draw` (a user selects a
// displayed drawing style, never an exporter's writer), the polygon DXF writers, `animate` and `Fun`.
#include "render/twist.h"

#include "export/dxf.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "scene/animate.h"
#include "workbench/fun.h"

void fix_twist(double angle, int set) {
    const int colouring = par_smooth_tubes_colouring_mode, mode = knot_drawing_mode;
    par_smooth_tubes_colouring_mode = 1;
    knot_drawing_mode = 1;
    if (set) par_twisting_angle = angle;
    const double t0 = par_twisting_angle;
    save_restore_drawing_function(0);
    set_drawing_functions("nothing");
    par_individual_twist = 0;
    for (int c = 0; c < number_of_components; c++) {
        if (!links[c].closed) continue;
        component_draw_lower_limit = component_draw_upper_limit = c;
        par_twisting_angle = t0;
        // the close-up of the one component drawn measures the twist left over
        par_best_twisting_angle_test = 0;
        draw_knot();
        par_twisting_angle = t0 + par_best_twisting_angle_test;
        links[c].twist = par_twisting_angle;
    }
    component_draw_lower_limit = 0;
    component_draw_upper_limit = 1000000000;
    save_restore_drawing_function(1);
    if (number_of_components >= 2) par_individual_twist = 1;
    par_smooth_tubes_colouring_mode = colouring;
    knot_drawing_mode = mode;
    par_dirty = 1;
}

namespace {
void twfix_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    fix_twist(reals[0], npar);
}

void fun_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    fun_stuff(words[1], words[2], 0, 0, 0, npar);
}

void pfdxf_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_knot_as_polygon_3dface_dxf(words[1], words[2], npar);
}

void pgdxf_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_knot_as_polygon_dxf(words[1], words[2], npar);
}

void draw_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    if (npar < 1) {
        complain("!needs at least one argument");
        return;
    }
    if (npar == 1) {
        set_df_internal = 0;
        set_drawing_functions(words[1]);
        set_df_internal = 1;
        return;
    }
    if (words[1][0] && scom(words[1], "SE")) {
        set_drawing_functions("SE");
        set_SE_parameters(reals[1], reals[2], reals[3], ints[4], reals[5], npar - 1);
    }
}
}  // namespace

void DISPATCH_stuff2() {
    commandDispatch::addCallback("twfix", twfix_command);
    commandDispatch::addCallback("draw", draw_command);
    commandDispatch::addCallback("pfdxf", pfdxf_command);
    commandDispatch::addCallback("pgdxf", pgdxf_command);
    commandDispatch::addCallback("animate,anim", animate);
    commandDispatch::addCallback("Fun", fun_command);
}
