// homfly_commands.cpp — the `homfly` command.
#include "command/invariants/homfly_commands.h"

#include <cstring>

#include "command/invariants/identify_commands.h"
#include "files/saving.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "invariants/crossings.h"
#include "invariants/homfly.h"
#include "model/arrays.h"
#include "scripting/lua.h"
#include "scripting/lua_capture.h"

namespace {
// the normal road: the settings script, then the variant's script, in the interpreter "ktools". The
// scripts print a heading before the answer they read; a stop (the interrupt) leaves them no answer to
// read, so what they print is held until they end and shown only when nothing stopped them.
void flypmoth_30May2023(const char* variant) {
    const char* script = strcmp(variant, "mm") == 0 ? "ND-flypmoth-mm"
                         : strcmp(variant, "az") == 0 ? "ND-flypmoth-az"
                                                      : "ND-flypmoth";
    // a held interrupt says so here, where no capture takes the complaint
    if (stop_requested()) return;
    CaptureRecord held;
    open_capture(&held);
    lua_doFile(knot_tool_script("ktoolsSettings"), "ktools");
    lua_doFile(knot_tool_script(script), "ktools");
    close_capture();
    if (stop_requested()) return;
    for (const std::string& line : held.lines) output_long_text(line);
    if (!held.pending.empty()) output_long_text(held.pending);
}

void HOMFLY_polynomial(const char* w1, const char* w2, const char* w3, int npar) {
    if (w1[0] == '-') return;
    if (number_of_components == 0) {
        output_it("nothing loaded\n");
        return;
    }
    if (strcmp(w1, "legacy") == 0) {
        homfly_legacy = !homfly_legacy;
        if (!homfly_legacy) output_it("not ");
        output_it("using legacy HOMFLY calculation\n");
        return;
    }
    if (!is_a_valid_link()) return;
    if (!homfly_legacy) {
        flypmoth_30May2023(w1);
        return;
    }
    if (npar >= 1 && scom(w1, "option")) set_HOMFLY_output_option(w2, w3, npar - 1);
    else if (npar >= 1 && scom(w1, "projection")) set_xing_projection(w2, npar - 1);
    else if (npar >= 1 && scom(w1, "executable")) {
        if (npar == 2) {
            homfly_executable = w2;
            if (par_verbose > 0) output_it("HOMFLY executable set to `%s'\n", w2);
        }
    } else homfly_legacy_compute(npar >= 1 ? w1 : nullptr);
}

void homfly_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    HOMFLY_polynomial(words[1], words[2], words[3], npar);
}

bool save_bad_knot(const char* file) { return new_save_link_to_file(file, "", 0, false, 1) == 1; }
}  // namespace

void DISPATCH_homfly() {
    homfly_save_knot = save_bad_knot;
    commandDispatch::addCallback("homfly,flypmoth,homfly-pt,homflypt", homfly_command);
}
