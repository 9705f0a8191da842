// twist_commands.cpp — `twfix`, and the commands registered with it: `draw` (a user selects a
// displayed drawing style, never an exporter's writer), the polygon DXF writers, `animate` and `Fun`.
#include "command/render/twist_commands.h"

#include "export/dxf.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "render/draw.h"
#include "render/twist.h"
#include "command/scene/animate_commands.h"
#include "command/workbench/fun_commands.h"

namespace {
// Connects `twfix`, `draw`, the polygon DXF writers, `animate` and `Fun` to the code that carries
// them out. Apart from draw_command, the handlers here pass their arguments straight on.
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
        // set_df_internal is 0 just while a style typed by the user is looked up, and must go back
        // to 1 afterwards because it is shared state that outlives the command.
        set_df_internal = 0;
        set_drawing_functions(words[1]);
        set_df_internal = 1;
        return;
    }
    // With further arguments only SE is acted on; another word leaves the drawing functions
    // unchanged.
    if (words[1][0] && scom(words[1], "SE")) {
        set_drawing_functions("SE");
        // The numbers start at argument 2, which is reals[1], and npar - 1 leaves the word SE out
        // of the count.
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
