// panel_commands.cpp — the `panel` command and its options, `alert` and `ppp`.
#include "command/panels/panel_commands.h"

#include <cmath>
#include <cstring>

#include "panels/control_panel_ps.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "panels/control_panel.h"
#include "panels/panel_options.h"
#include "panels/panel_mouse.h"
#include "panels/panel_set.h"
#include "panels/toolkit.h"
#include "shell/menus.h"

namespace {

// Carries out the options of the `panel` command. panel_handler unpacks the word and number arrays
// into plain arguments, and control_panel_command compares the option word and calls the matching
// panel function. `set` and `lastsubpanel` are handled first, through panel_number and bit masks;
// the remaining options return quietly until the control panel is open and the main loop has been
// entered. Panels and subpanels travel as single bits, not as numbers.
void option_set(const char* w1, int i1, int i2, int nargs) {
    // The limit of 30 keeps 1 << i2 within a positive 32-bit int. Without a subpanel word i2 is
    // not looked at, and bit 0 is used below: panel number 3 with subpanel 2 passes the masks 8
    // and 4, and panel number 3 alone passes 8 and 1.
    if (nargs == 2 && (i2 < 0 || i2 > 30)) {
        complain("Ignoring subpanel of %d.", i2);
        return;
    }
    int n;
    if (!panel_number(w1, i1, &n)) return;
    // through the switch, so that the Sketch and Edit panels start and finish their modes
    switch_control_panel(1 << n, nargs == 2 ? 1 << i2 : 1);
}

// Records the subpanel for a panel without switching to it, unlike option_set. The array is
// indexed by the plain panel number, while the stored value and both arguments of ndui_setname are
// masks.
void option_lastsubpanel(const char* w1, int i1, int i2) {
    if (i2 < 0 || i2 > 30) {
        complain("Ignoring lastsubpanel of %d.", i2);
        return;
    }
    int n;
    if (!panel_number(w1, i1, &n)) return;
    last_subpanel[n] = 1 << i2;
    ndui_setname(1 << n, 1 << i2);
}

// Turns the remembering of settings on; no path here turns it off. Only the bare `panel memo`
// speaks: it complains when already on and announces the change when it was off. With further
// words the flag is set silently.
void option_memo(int nargs) {
    if (nargs == 0 && panel_remember_settings) {
        complain("!Already enabled, no need to enable again.");
        return;
    }
    const bool was_on = panel_remember_settings != 0;
    panel_remember_settings = 1;
    if (nargs == 0 && !was_on) output_it("\n *** Panel settings upon Nodarium exit will be restored at next session.\n\n");
}

// The numbers lag one place behind the words: ints[1] and reals[1] both belong to words[2], which
// becomes w1, so i1, i2 and i3 are the integer values of w1, w2 and w3.
void panel_handler(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    control_panel_command(words[1], words[2], words[3], words[4], ints[1], ints[2], ints[3], reals[1], npar);
}

// a message with only one button word (or none) is shown as an alert, not as the message itself
void alert_handler(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar >= 3) alert_box(words[1], words[2], words[3]);
    else complain("!ALERT: %s", words[1]);
}

void ppp_handler(char[][command_word_size], int*, double*, unsigned char*, int) {
    if (doing_graphics) complain("!Not implemented yet.");
}

}  // namespace

void control_panel_command(const char* option, const char* w1, const char* w2, const char*, int i1, int i2, int i3,
                           double r1, int npar) {
    // npar counts the option word too, nargs only what follows it. A `set` with none or more than
    // two such words misses this test and ends at the unknown option complaint once the window is
    // open.
    const int nargs = npar - 1;
    // set and lastsubpanel only record a choice, so they work before (and without) the window
    if (strcmp(option, "set") == 0 && (nargs == 1 || nargs == 2)) {
        option_set(w1, i1, i2, nargs);
        return;
    }
    if (strcmp(option, "lastsubpanel") == 0) {
        option_lastsubpanel(w1, i1, i2);
        return;
    }
    if (!control_panel_opened || !main_loop_entered) return;
    if (strcmp(option, "psout") == 0) {
        // Absent words are passed as a null name and zeros, and nargs tells the callee which were
        // given.
        output_control_panel_as_PostScript(nargs >= 1 ? w1 : nullptr, nargs >= 2 ? double(i2) : 0,
                                           nargs >= 3 ? double(i3) : 0, nargs);
    } else if (strcmp(option, "off") == 0) {
        // The control panel's window is made current before its callbacks are removed, and the
        // view window is selected again at the end; `on` follows the same order.
        graphics().set_window(window_info[1].id);
        graphics().set_mouse_callback(nullptr);
        graphics().set_motion_callback(nullptr);
        control_panel_on = 0;
        control_panel_drawing = 0;
        refreshWindow(1);
        select_view_window();
    } else if (strcmp(option, "on") == 0) {
        graphics().set_window(window_info[1].id);
        graphics().set_mouse_callback(control_panel_mouse_down_up);
        graphics().set_motion_callback(control_panel_mouse_move);
        control_panel_drawing = 1;
        control_panel_on = 1;
        refreshWindow(1);
        select_view_window();
    } else if (strcmp(option, "draw") == 0) {
        draw_control_panel();
        select_view_window();
    } else if (strcmp(option, "angle") == 0) {
        // "invert" flips between 0 and half a turn, and any other nonzero angle goes back to 0. A
        // number is taken in degrees and kept in radians, so 90 becomes pi/2.
        if (w1[0] && scom(w1, "invert")) control_panel_rotation = control_panel_rotation == 0 ? M_PI : 0;
        else control_panel_rotation = r1 * M_PI / 180;
    } else if (strcmp(option, "reset") == 0) {
        control_panel_rotation = 0;
        use_glf_font = 0;
        auto_set_prop_font_size();
    } else if (strcmp(option, "info") == 0) {
        display_info_panel_objects("", 0, 0);
    } else if (strcmp(option, "memo") == 0) {
        option_memo(nargs);
    } else if (strcmp(option, "colmenu") == 0) {
        if (nargs == 2) menu_cpanel_colour(w1, w2);
        else complain("!panel: Wrong number of parameters.");
    } else if (strcmp(option, "colour") == 0 || strcmp(option, "color") == 0) {
        // One word writes the colours and two words set one; any other count is ignored without a
        // complaint.
        if (nargs == 1) cpanel_write_colours(w1);
        else if (nargs == 2) set_control_panel_colour(w1, w2);
    } else if (strcmp(option, "move") == 0) {
        panel_move(w1, w2);
    } else if (strcmp(option, "click") == 0) {
        clickOnButtonByName(w1, i2);
    } else if (strcmp(option, "update") == 0) {
        updatePanel(w1);
    } else {
        complain("!panel: unknown option `%s'", option);
    }
}

void DISPATCH_panel() {
    commandDispatch::addCallback("panel", panel_handler);
    commandDispatch::addCallback("alert", alert_handler);
    commandDispatch::addCallback("ppp", ppp_handler);
}
