// modes_commands.cpp — `idle`: the idle command of program mode 0, and its -cpi and runloop forms.
#include "command/shell/modes_commands.h"

#include <cstring>

#include "dynamics/relax.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "shell/modes.h"

void idle_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (npar >= 1 && strcmp(words[1], "-cpi") == 0) {
        if (npar >= 2) drawControlPanel_idle = ints[1] != 0;
        output_it("draw control panel idle set to ");
        output_it(drawControlPanel_idle ? "on\n" : "off\n");
        return;
    }
    if (npar >= 1 && strcmp(words[1], "runloop") == 0) {
        cocoaTest(ints[1]);
        return;
    }
    // the idle command runs again and again, long after the line from outside that set it has ended
    const bool clears = npar >= 1 && (scom(words[1], "NULL") || scom(words[1], "none") || strcmp(words[1], "-noredraw") == 0);
    if (npar >= 1 && !clears && refused_by_gate(words[0], "set the idle command")) return;
    set_idle_function(npar >= 1 ? words[1] : "", npar);
}

// The mouse commands join this list as they are built.
void DISPATCH_mouse() { commandDispatch::addCallback("idle,idlefunc", idle_command); }
