// reset_commands.cpp — `reset` and the goodies registered beside it: glmatrix, GLinfo, chkmouse, NONPROP, func.
#include "command/shell/reset_commands.h"
#include "command/shell/function_keys_commands.h"

#include <cstdarg>
#include <cstdio>

#include "foundation/console.h"
#include "foundation/registry.h"
#include "render/frame.h"
#include "foundation/relaxation_hooks.h"
#include "shell/reset.h"

namespace {

// Turns the words of a few small commands into calls on the shell and render functions.
// DISPATCH_goodies ties each handler to its name, and a handler then gets the split line: words[0]
// is the command itself, words[1] the first argument, and npar counts the arguments alone. No
// state is kept here except what NONPROP leaves in the global permanent_nonprop_scale.
void show_current_matrix_command(char[][command_word_size], int*, double*, unsigned char*, int) { show_current_matrix(); }

void GL_info_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    GL_info(npar, npar >= 1 ? words[1] : nullptr);
}
}  // namespace

void reset_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    char option[command_word_size];
    // A bare `reset` passes on an empty option; words[1] is read only when npar says that it was
    // given.
    snprintf(option, sizeof option, "%s", npar >= 1 ? words[1] : "");
    reset_with_option(option);
}

void chkmouse(char[][command_word_size], int*, double*, unsigned char*, int) { check_mouse_buttons_perform_action(); }

void nonPropPerm(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    // Three numbers or no change at all, so a short line cannot leave the scale half set.
    if (npar != 3) {
        output_it("usage: NONPROP x y z\n");
        return;
    }
    // reals[0] belongs to words[1], so `NONPROP 1 1 2` stores 1, 1 and 2.
    for (int k = 0; k < 3; k++) permanent_nonprop_scale[k] = reals[k];
    print_formatted("PERMANENT non-proportional scaling set to %f, %f, %f\n", reals[0], reals[1], reals[2]);
}

void DISPATCH_goodies() {
    commandDispatch::addCallback("reset", reset_command);
    commandDispatch::addCallback("glmatrix", show_current_matrix_command);
    commandDispatch::addCallback("GLinfo", GL_info_command);
    commandDispatch::addCallback("chkmouse", chkmouse);
    commandDispatch::addCallback("NONPROP", nonPropPerm);
    // A comma separates names that share one handler.
    commandDispatch::addCallback("func,function", func_command);
}
