// accumulation_commands.cpp — the command of DISPATCH_accum: `accbuffer`, the trails of the
// accumulation buffer: on and off, the factors, and the hardware or software buffer.
#include "command/scene/accumulation_commands.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "graphics/window_records.h"
#include "scene/accumulation.h"

namespace {
// Handles the accumulation buffer's command: with no argument it reports the buffer in use and the
// three factors, otherwise the first word picks a setting to change. Settings live in globals
// shared with the scene code. A value is the second argument, so it arrives in reals[1]:
// `accbuffer decay 0.9' stores 0.9. Without graphics nothing happens.
void accumulation_buffer(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    if (!doing_graphics) return;
    if (npar < 1) {
        output_it("using ");
        output_it(accbuff_hardware ? "hard" : "soft");
        output_it("ware accumulation buffer\n");
        snprintf(comment, sizeof comment, "accbuff decay %f\naccbuff accum %f\naccbuff return %f\n", accbuff_decay,
                 accbuff_accum, accbuff_return);
        output_it(comment);
        return;
    }
    const char* w = words[1];
    const bool has_value = npar >= 2;
    // Handled before the window is selected, since it just stores and prints a number.
    if (scom(w, "depth")) {
        if (has_value) accbuff_depth = reals[1];
        output_it("current depth is %f", accbuff_depth);
        printf("%f\n", accbuff_depth);
        return;
    }
    select_view_window();
    // When the hardware buffer is not in use, the software one is initialised before any of the
    // options below can act on it.
    if (!accbuff_hardware) accbuff_init();
    if (scom(w, "on")) {
        accbuff_cleared = false;
        use_accumulation_buffer = 1;
    } else if (scom(w, "off")) {
        use_accumulation_buffer = 0;
    } else if (scom(w, "clear")) {
        // Clearing has an effect only while the trails are switched on.
        if (use_accumulation_buffer) accbuffer_clear();
    } else if (scom(w, "decay")) {
        if (has_value) accbuff_decay = reals[1];
    } else if (scom(w, "accum")) {
        if (has_value) accbuff_accum = reals[1];
    } else if (scom(w, "return")) {
        if (has_value) accbuff_return = reals[1];
    } else if (scom(w, "hardware")) {
        // The flag is set by GL_info from the accumulation bits that the context reports; without
        // it the buffer in use stays unchanged.
        if (hw_accumulation_buffer_present) accbuffer_use_hardware(true);
        else complain("!graphics has no hardware accumulation buffer");
    } else if (scom(w, "software")) {
        accbuffer_use_hardware(false);
    } else {
        complain("!unknown option `%s'", w);
    }
}
}  // namespace

void DISPATCH_accum() {
    commandDispatch::addCallback("accbuffer", accumulation_buffer);
    commandDispatch::addCallback("accbuff", accumulation_buffer);
    commandDispatch::addCallback("accb", accumulation_buffer);
}
