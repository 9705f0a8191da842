// source_button_commands.cpp — `button`: a button that reads a source file, from the command's words.
#include "command/panels/source_button_commands.h"

#include <cstring>

#include "foundation/run_flags.h"
#include "panels/source_buttons.h"

namespace {
// whether these words leave a button whose line runs when it is clicked (the settings and labels do not)
bool makes_a_button(char words[][command_word_size], int* ints, int npar) {
    if (npar < 2) return false;
    for (const char* setting : {"vspace", "hspace", "Nbuttons", "height", "pos", "blank", "panel", "section"})
        if (strcmp(words[1], setting) == 0) return false;
    return npar <= 3 || !(ints[7] & button_make_label);
}
}  // namespace

void add_source_reader_button(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // a button's line runs long after the line from outside that made it has ended
    if (makes_a_button(words, ints, npar) && refused_by_gate(words[0], "make buttons")) return;
    add_source_reader_button(words[1], reals[1], ints[0], words[2], words[3], reals[3], reals[4], reals[5],
                             reals[6], ints[7], ints[8], npar);
}

void DISPATCH_source_buttons() { commandDispatch::addCallback("button", add_source_reader_button); }
