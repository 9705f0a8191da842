// sound_commands.cpp — `sound`.
#include "command/scripting/sound_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/run_flags.h"
#include "scripting/sound.h"

namespace {

// a non-empty word that begins the full word
bool prefix_of(const char* word, const char* full) {
    // The test of the first character matters: strncmp over a length of 0 reports equality, so an
    // empty word would match every option. "fl" matches "float", "floats" does not.
    return *word && !strncmp(word, full, strlen(word));
}

}  // namespace

// The first word is compared with the options before it is taken as a file name, so a name
// beginning with "comm", "form" or "maxm" selects that option instead of writing a file.
void sound_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 0) {
        if (sound_cycle_command.empty())
            output_it("sound command none\n");
        else
            print_formatted("sound command \"%s\" %d\n", sound_cycle_command.c_str(), sound_cycle_period);
        return;
    }
    if (npar < 2 || npar > 3) return;
    const char* first = words[1];
    if (!strcmp(first, "base")) {
        const double f = atof(words[2]);
        // A word that is not a number reads as 0 from atof and is refused here too, leaving the
        // old frequency in place.
        if (f < 20 || f > 8000) {
            char text[200];
            snprintf(text, sizeof text, "!Frequency of %.2fHz is outside of acceptable range (from %.0f to %.0f Hz).",
                     f, 20.0, 8000.0);
            complain(text);
            return;
        }
        sound_base_frequency = f;
        output_it("Base frequency set to %.2fHz.\n", f);
    } else if (!strncmp(first, "comm", 4)) {
        // the sound command runs while sound is written, long after the line from outside that set it
        if (!prefix_of(words[2], "none") && refused_by_gate("sound command", "set the sound command")) return;
        // Any beginning of "none" clears the command, even "n". The period below is independent:
        // it changes only when a third argument is given, also while clearing.
        if (prefix_of(words[2], "none"))
            sound_cycle_command.clear();
        else
            sound_cycle_command = words[2];
        if (npar == 3) sound_cycle_period = atoi(words[3]);
    } else if (!strncmp(first, "form", 4)) {
        const char* w = words[2];
        // Format and float flag are set as a pair, and an unknown word changes neither. "wav" is
        // accepted as a beginning of "wav1".
        if (prefix_of(w, "float")) {
            sound_format = 6;
            sound_float = 1;
        } else if (prefix_of(w, "short")) {
            sound_format = 3;
            sound_float = 0;
        } else if (prefix_of(w, "wav1")) {
            sound_format = 8;
            sound_float = 0;
        } else {
            complain("!Unknown format `%s', choose from (float | short | wav).\n", w);
        }
    } else if (!strncmp(first, "maxm", 4)) {
        sound_max_megabytes = atof(words[2]);
    } else {
        write_sound_file(first, atof(words[2]));
    }
}

void oal_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    std::vector<std::string> args;
    // The words are copied with the command name left out, so args[0] is words[1]; without
    // arguments the list is empty.
    for (int k = 1; k <= npar; k++) args.push_back(words[k]);
    oal(args);
}

void DISPATCH_sound() { commandDispatch::addCallback("sound", sound_command); }

void DISPATCH_oal() { commandDispatch::addCallback("oal", oal_command); }
