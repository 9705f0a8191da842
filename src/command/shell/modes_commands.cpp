// modes_commands.cpp — `idle`: the idle command of program mode 0, and its -cpi and runloop forms.
#include "command/shell/modes_commands.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "dynamics/relax.h"
#include "files/zoo_grid.h"
#include "files/zoos.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "graphics/graphics.h"
#include "interact/manipulation.h"
#include "interact/sketching.h"
#include "interact/trackball.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/view.h"
#include "shell/keyboard.h"
#include "shell/modes.h"
#include "shell/windows.h"
#include "tangles/tangle_calc.h"
#include "tangles/tangle_holders.h"
#include "tangles/tangle_solver.h"
#include "workbench/celtic.h"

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
    set_idle_function(npar >= 1 ? words[1] : "", npar);
}

// The mouse commands join this list as they are built.
void DISPATCH_mouse() { commandDispatch::addCallback("idle,idlefunc", idle_command); }
