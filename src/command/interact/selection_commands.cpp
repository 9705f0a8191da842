// selection_commands.cpp — `select`: its options over the selection of interact/selection.h.
#include "command/interact/selection_commands.h"

#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/run_flags.h"
#include "foundation/registry.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "interact/manipulation.h"
#include "interact/selection.h"
#include "interact/trackball.h"
#include "model/arrays.h"

// Carries out `select`: the first word either switches a mouse mode by installing its move, drag
// and click callbacks, or edits the action table, scale and callback text that selections use. The
// view window, when ready, is made current before any option is looked at. Options tested with
// scom are guarded by w[0], so an empty word falls through to the complaint.
void set_selection(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    if (view_window_ready()) select_view_window();
    const char* w = words[1];
    if (w[0] && scom(w, "off")) {
        selection_off();
    } else if (w[0] && scom(w, "init")) {
        // Unlike `off`, `init` also releases the stored action of every slot before switching the
        // selection off.
        for (int k = 0; k < number_selection_actions; k++) free_action(selection_action[k]);
        selection_off();
    } else if (w[0] && scom(w, "on")) {
        // The action slots are allocated before the callbacks go in, so a click cannot arrive
        // ahead of them.
        allocate_selection_actions();
        skip_beads = 1, skip_cylinders = 0;
        selection_mode = 4;
        install_selection_callbacks(mouseMoveSelect, mouseDragSelect, mouseUpDownSelect);
    } else if (w[0] && scom(w, "z")) {
        if (view_window_ready()) graphics().set_mouse_callback(mouseUpDownSelect);
    } else if (w[0] && scom(w, "bfacf")) {
        manipulating = 1;
        // Beads and cylinders are both left in here, whereas `on` skips the beads.
        skip_beads = skip_cylinders = 0;
        selection_mode = 3;
        install_selection_callbacks(mouseMoveBFACF, mouseDragBFACF, mouseUpDownBFACF);
    } else if (w[0] && scom(w, "action")) {
        // a selection's action and callback run at a click, long after the line from outside that set them
        if (npar >= 3 && refused_by_gate("select action", "define selection actions")) return;
        allocate_selection_actions();
        // In `select action 2 name command`, ints[1] is the 2, words[3] the popup text and
        // words[4] the action.
        const int c = ints[1];
        // The index must lie within both the component limit and the slots allocated; the two
        // limits are separate.
        if (c < 0 || c >= max_number_components || c >= number_selection_actions) {
            complain("!Bad value for component number");
            return;
        }
        // An index alone leaves the slot as it was.
        if (npar < 3) return;
        // The slot owns its two texts, so the old ones are released before the pointers are
        // replaced.
        free_action(selection_action[c]);
        selection_action[c].popup = copy_text(words[3]);
        selection_action[c].action = copy_text(npar >= 4 ? words[4] : "");
    } else if (std::strcmp(w, "scale") == 0) {
        if (npar == 1) output_it("select scale is %f\n", selectScale);
        else if (npar == 2) selectScale = reals[1];
    } else if (std::strcmp(w, "callback") == 0) {
        if (refused_by_gate("select callback", "define selection actions")) return;
        // The text is cut to fit the buffer, and the "%s" format keeps percent signs in it
        // literal.
        snprintf(selection_callback, sizeof selection_callback, "%s", words[2]);
    } else {
        complain("!unknown option `%s'", w);
    }
}

void DISPATCH_select() { commandDispatch::addCallback("select", set_selection); }
