// saving_commands.cpp — the save commands: their words, settings and replies; the writers do the work.
#include "command/files/saving_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "command/files/native_file_commands.h"
#include "dynamics/energy.h"
#include "files/loading.h"
#include "files/saving.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "scripting/midi.h"

// Carries out `save` as a chain of early exits: the ..newsud switch and the internal saves first,
// then the gate, the energy test, the option words and at last the writer. What returns before
// refuse_write_from_file_command also works from a knot file's own command line. append_save is
// shared with the writer and is cleared on the usage exit and after the call, so one `-a` does not
// carry over to the next save. osave passes the same gate and calls the older writer.
void save(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    if (npar >= 1 && strcmp(words[1], "..newsud") == 0) {
        output_newsud_coordinates_use_new = !output_newsud_coordinates_use_new;
        output_long_text(std::string("changed NEWSUD save to ") + (output_newsud_coordinates_use_new ? "new" : "old") +
                         " method\n");
        return;
    }
    if (npar >= 1 && save_load_internal(words[1], ints[1], npar)) return;
    if (refuse_write_from_file_command("save")) return;
    if (par_save_improve) {
        if (par_save_improve != 2) {
            complain("!unknown value of %d for savimprove", par_save_improve);
            return;
        }
        // Without an energy function the energy counts as 0.0, which passes only while savenergy
        // is above zero.
        const double e = pfun_knot_energy ? pfun_knot_energy() : 0.0;
        if (e < par_save_energy) {
            snprintf(output_buffer, sizeof output_buffer, "knot energy is %f\n", e);
            output_it(output_buffer);
            snprintf(output_buffer, sizeof output_buffer, "changing `savenergy' from %f to %f\n", par_save_energy, e);
            output_it(output_buffer);
            par_save_energy = e;
            play_success();
        } else {
            snprintf(output_buffer, sizeof output_buffer, "knot energy of %f not less than maximum of %f, not saving\n",
                     e, par_save_energy);
            output_it(output_buffer);
            return;
        }
    }
    int first = 1;
    if (npar >= 1 && strcmp(words[1], "-a") == 0) {
        append_save = 1;
        first = 2;
        // With the option dropped from the count, `save -a name` goes on with npar 1, and a lone
        // `-a` falls to 0 and gets the usage text.
        npar--;
        // a format after "-a" is always looked up as a word
        types[first] = PAR_WORD;
    } else if (npar >= 1 && strcmp(words[1], "-c") == 0) {
        if (npar >= 2) {
            // Cut to the size of ascii_coord_format before the check, so that the text checked is
            // the text stored.
            char candidate[sizeof ascii_coord_format];
            snprintf(candidate, sizeof candidate, "%s", words[2]);
            if (!is_single_real_format(candidate)) {
                complain("!bad coordinate format `%s'", words[2]);
                return;
            }
            snprintf(ascii_coord_format, sizeof ascii_coord_format, "%s", candidate);
        }
        snprintf(output_buffer, sizeof output_buffer, "coordinate output format set to `%s'\n", ascii_coord_format);
        output_it(output_buffer);
        return;
    }
    if (npar < 1) {
        append_save = 0;
        usage(save_usage);
        return;
    }
    // ints and types count from 0 where words count from 1: index first there belongs to
    // words[first + 1].
    const int ok = new_save_link_to_file(words[first], words[first + 1], ints[first], types[first] == PAR_INT, npar);
    (void)ok;
    append_save = 0;
}

void osave(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (refuse_write_from_file_command("osave")) return;
    old_save_link_to_file(words[1], npar);
}
