// random_knots_commands.cpp — the words of `random`, `spool` and `arc`.
#include "command/construct/random_knots_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "construct/construct.h"
#include "construct/random_knots.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "model/arrays.h"
#include "model/split.h"
#include "tangles/tangle_calc.h"

// Turns decoded command lines into calls that build random knots, spools and arcs. Argument k of a
// line is words[k], while its number and type sit at index k - 1 of the other arrays. The random
// handler picks one generator from its first word. The spool handler either changes a shared flag
// or builds at once, and the arc handler works word by word on settings that outlive the command.
void random_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    saveForUndo();
    const char* w = words[1];
    // Count, iv and rv leave out the option word: `random braid 3 20` gives iv[0] = 3, iv[1] = 20
    // and count 2.
    const int count = npar - 1;
    const int* iv = ints + 1;
    const double* rv = reals + 1;
    if (scom(w, "tangle")) {
        const std::string s = random_tangle_word();
        if (par_verbose) output_it("constructing `tangle " + s + "'\n");
        // the cylinders are split only on the calculator's own knot
        if (construct_tangle(s.c_str(), 1)) split_knot("", 0, 0, 1, 2.0);
    } else if (scom(w, "braid")) {
        create_a_random_braid(iv[0], iv[1], count);
    } else if (scom(w, "gaussian")) {
        create_a_random_gaussian_SAW(iv[0], rv[1], rv[2], iv[3], count);
    } else if (scom(w, "test")) {
        test_random_unit_vector(iv[0], count);
    } else if (scom(w, "uniform") || scom(w, "euniform")) {
        // The first letter, u or e, tells the generator which of the two words was typed.
        create_a_random_uniform_knot(w[0], iv[0], rv, count);
    } else if (scom(w, "chain")) {
        create_a_freely_jointed_chain(iv[0], rv, count);
    } else {
        complain("!unknown option `%s', choose from: tangle  braid  gaussian  uniform  chain", w);
    }
}

void spool(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    if (npar >= 1 && scom(words[1], "closed")) {
        // Without a second argument the flag is only reported; `toggle` inverts it and a number
        // replaces it.
        if (npar >= 2) spooling_enabled = scom(words[2], "toggle") ? !spooling_enabled : ints[1];
        output_it(std::string("generating ") + (spooling_enabled ? "closed" : "open") + " spools\n");
        return;
    }
    // Missing trailing arguments take defaults: `spool 50 8` builds with n = 50, R = 8, r = 1 and
    // h = 0.1.
    const int n = npar >= 1 ? ints[0] : par_Ntorus;
    const double R = npar >= 2 ? reals[1] : 10.0, r = npar >= 3 ? reals[2] : 1.0, h = npar >= 4 ? reals[3] : 0.1;
    construct_spool_knot(n, R, r, h);
}

void arc(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // One integer and twelve reals describe the whole arc, so this form returns before the
    // first-use initialisation below.
    if (npar == 13) {
        arc(ints[0], reals + 1);
        return;
    }
    // Runs on first use only, so later commands continue from the state that earlier ones left.
    if (!arc_used) {
        arc_init();
        arc_used = true;
    }
    for (int i = 0; i < npar; i++) {
        const char* w = words[i + 1];
        if (!strcmp(w, "in") || !strcmp(w, "out")) {
            if (!arc_add_end(w[0] == 'o')) return;
        } else if (types[i] == PAR_INT) {
            // An integer ends the command; words after it are not read.
            arc(ints[i]);
            return;
        } else if (types[i] == PAR_WORD && scom(w, "init")) {
            arc_init();
        } else if (types[i] == PAR_WORD && (scom(w, "latitude") || scom(w, "longitude"))) {
            double& value = w[1] == 'a' ? arc_latitude : arc_longitude;
            // The increment consumes the value, so the loop does not take it for a bead count. In
            // `arc latitude 30 longitude 60` the keywords are met at i = 0 and i = 2.
            if (i + 1 < npar) value = reals[++i];
            snprintf(output_buffer, sizeof output_buffer, w[1] == 'a' ? "latitude is %f\n" : "longitude is %f\n",
                     value);
            output_it(output_buffer);
        } else {
            complain("!something was incorrectly done");
            arc_init();
        }
    }
}

void register_random_commands() {
    commandDispatch::addCallback("arc", arc);
    commandDispatch::addCallback("random,rand", random_command);
    commandDispatch::addCallback("spool", spool);
}
