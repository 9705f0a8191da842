// twist.cpp — the `draw` command: a user selects a displayed drawing style, never an exporter's writer.
#include "render/twist.h"

#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "render/draw.h"

namespace {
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

void DISPATCH_stuff2() { commandDispatch::addCallback("draw", draw_command); }
