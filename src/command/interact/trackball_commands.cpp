// trackball_commands.cpp — `trackmouse`: switches the trackball and its rotate, translate and scale parts.
#include "command/interact/trackball_commands.h"

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/text_helpers.h"
#include "graphics/graphics.h"
#include "interact/trackball.h"
#include "render/view_rotation.h"

namespace {
// Reports or changes the trackball's main switch and its three part switches. With no words
// trackmouse prints all four; otherwise the first word selects a part, a reset, or, standing
// alone, a new state for the main switch. Changes go through set_switch, whose zero result becomes
// a complaint.
void report(const char* label, unsigned char flag) { output_it("%s is ", label), output_it(flag ? "on\n" : "off\n"); }

// the on/off rule of set_boolean for a byte switch; 0 when the word fits no rule
int set_switch(unsigned char* flag, const char* word, int value, int nwords, const char* label) {
    // set_boolean works on an int while the switches are bytes, so the value passes through a
    // local copy and is written back only on success.
    int f = *flag;
    const int result = set_boolean(&f, word, value, nwords, label);
    if (result) *flag = static_cast<unsigned char>(f);
    return result;
}
}  // namespace

void trackmouse(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (npar == 0) {
        report("trackmouse", trackmouse_on);
        report("rotate", trackmouse_rotate_on);
        report("translate", trackmouse_translate_on);
        report("scale", trackmouse_scale_on);
        return;
    }
    const char* w = words[1];
    unsigned char* flag = nullptr;
    const char* label = nullptr;
    if (scom(w, "rotate")) flag = &trackmouse_rotate_on, label = "rotate";
    else if (scom(w, "scale")) flag = &trackmouse_scale_on, label = "scale";
    else if (scom(w, "translate")) flag = &trackmouse_translate_on, label = "translate";
    else if (scom(w, "reset") || scom(w, "init")) {
        trackmouse_reset();
        return;
    }
    if (flag) {
        // The state is the second word here, so its number is ints[1]: `trackmouse rotate 1`
        // passes words[2] and 1.
        if (!set_switch(flag, words[2], ints[1], npar, label)) complain("!unknown option `%s'", words[npar]);
        return;
    }
    if (npar == 1) {
        // The state is the first word here, so its number is ints[0]. The fixed count of 2 makes
        // set_boolean see the same count as for `trackmouse rotate on`, where a name precedes the
        // state.
        if (!set_switch(&trackmouse_on, w, ints[0], 2, "trackmouse")) complain("!unknown option `%s'", w);
        return;
    }
    complain("!unknown option `%s'", words[npar]);
}

void DISPATCH_trackmouse() { commandDispatch::addCallback("trackmouse", trackmouse); }
