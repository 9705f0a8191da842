// exhibit_commands.cpp — `exhibit`, `abcd` and `trivalent`.
#include "command/workbench/exhibit_commands.h"

#include <cstdlib>
#include <cstring>

#include "command/arguments.h"
#include "command/decoder.h"
#include "command/scripts.h"
#include "foundation/keywords.h"
#include "foundation/run_flags.h"
#include "foundation/registry.h"
#include "shell/events.h"
#include "workbench/exhibit.h"

namespace {
// "on" and "off" count as 1 and 0, numbers by their value, any other word as 0
bool switch_value(const char* word, int value) {
    // The two words are tested before the number parse. A number counts only when strtod uses up
    // the whole word, so 3x gives false.
    if (strcmp(word, "on") == 0) return true;
    if (strcmp(word, "off") == 0) return false;
    char* end = nullptr;
    const double v = strtod(word, &end);
    if (end == word || *end != 0) return false;
    // Either form of the number being non-zero is enough: 0.5 has the integer 0 but the real 0.5,
    // and so counts as on.
    return value != 0 || v != 0.0;
}

// The value arrays run one behind the words: ints[1] is the integer of words[2], while reals[2]
// and reals[3] belong to words[3] and words[4].
void exhibit(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_exhibit_option(words[1], words[2], ints[1], reals[2], reals[3], npar);
}

void abcd(char[][command_word_size], int*, double*, unsigned char*, int) { test_cursor_position(); }

void trivalent_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    trivalent(npar >= 1 ? words[1] : "");
}
}  // namespace

void set_exhibit_option(const char* option, const char* word2, int int2, double real3, double real4, int npar) {
    if (npar < 1) return;
    // Counts the arguments behind the option word, so a line with npar 3 has two of them.
    const int after = npar - 1;
    // an exhibit action runs later, long after the line from outside that set it has ended
    if (scom(option, "interrupt")) {
        if (after == 1 && refused_by_gate("exhibit interrupt", "define exhibit actions")) return;
        set_exhibit_interrupt_action(word2, after);
    } else if (scom(option, "restart")) {
        if (after >= 1 && refused_by_gate("exhibit restart", "define exhibit actions")) return;
        // Without an argument nothing is set, and the earlier restart action stands.
        if (after >= 1) set_exhibit_restart_action(word2, after, real3, real4);
    } else if (scom(option, "test")) {
        // The panel line runs only when the script could be read.
        if (read_input_from_file("../exhibits/ExhibitTest.nds")) {
            char line[] = "panel set DemoA 10";
            decode_line_nomemo(line);
        }
    } else if (scom(option, "fullscreen")) {
        if (after < 1) return;
        // This word asks for the action itself, any other word sets the switch. The flag is stored
        // inverted: off makes it true, after which go returns without running the line. A word
        // that is neither on, off nor a number suppresses as well.
        if (strcmp(word2, "go") == 0) {
            if (exhibit_fullscreen_suppressed) return;
            char line[] = "fullscreen";
            decode_line(line);
        } else {
            exhibit_fullscreen_suppressed = !switch_value(word2, int2);
        }
    }
}

void DISPATCH_exhibit() {
    commandDispatch::addCallback("abcd", abcd);
    commandDispatch::addCallback("exhibit", exhibit);
}

void DISPATCH_trivalent() { commandDispatch::addCallback("triv,trivalent", trivalent_command); }
