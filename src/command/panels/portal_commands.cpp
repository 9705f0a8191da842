// portal_commands.cpp — `portal`: the portals' options.
#include "command/panels/portal_commands.h"

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "panels/portals.h"

namespace {
// Handles the options of `portal`: they edit the shared portal list, set the two light values, or
// act on the graphics state. The list is only emptied by `init` and only grows by `test`, while
// `draw` and `set` need graphics and do nothing without it. An unknown option is ignored silently.
void portal_handler(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    const char* option = words[1];
    GraphicsServices& g = graphics();
    if (strcmp(option, "init") == 0) {
        portal.clear();
    } else if (strcmp(option, "ds") == 0) {
        // (the values stand one place before their words: reals[1] is the word after the option)
        portal_light_diffuse = float(reals[1]);
        portal_light_specular = float(reals[2]);
        // the view window redraws when one is open: a redisplay with no window would end the program
        refreshWindow(0);
    } else if (strcmp(option, "add") == 0) {
        if (npar != 2) output_it("portal add p\nor\nportal add AB\nwhere A,B = x|y|z|X|Y|Z and A not parallel to B\n");
    } else if (strcmp(option, "test") == 0) {
        const char* names[3] = {"Pluto", "Mars", "Venus"};
        // The three entries are appended with subpanels 0, 1 and 2 and nothing is cleared first,
        // so a second `test` leaves six unless `init` came between.
        for (int k = 0; k < 3; k++) {
            Portal p;
            p.name = names[k];
            p.subpanel = k;
            portal.push_back(p);
        }
    } else if (strcmp(option, "draw") == 0) {
        if (doing_graphics) g.enable(GLCapability::lighting, false);
    } else if (strcmp(option, "set") == 0) {
        if (!doing_graphics) return;
        const int id = ints[1];
        bool open = false;
        // Only the id of an open window record is accepted, and window_not_created never matches,
        // so set_window is not reached with an id that has no window.
        for (const WindowInfo& w : window_info) open = open || (w.open && w.id == id && id != window_not_created);
        if (!open) {
            complain("!no window with id %d", id);
            return;
        }
        // The geometry is read after the window is made current, and that window stays current
        // when the command ends.
        g.set_window(id);
        const WindowGeometry at = g.window_geometry();
        printf("set %d %dx%d\n", id, at.width, at.height);
    }
}
}  // namespace

void DISPATCH_Portal() { commandDispatch::addCallback("portal", portal_handler); }
