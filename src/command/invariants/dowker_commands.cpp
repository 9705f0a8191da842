// dowker_commands.cpp — the `dowker` and `gauss` commands: the code, its options and its record files.
#include "command/invariants/dowker_commands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "invariants/crossings.h"
#include "invariants/dowker.h"
#include "invariants/homfly.h"
#include "panels/txt.h"

namespace {
// a boolean setting from an option's value word
int setting_from(const char* word) {
    // decode_parameter gets a local copy, cut to command_word_size, so the caller's const word
    // stays untouched. Because i starts at 0, a word that leaves it unset counts as off.
    char w[command_word_size];
    snprintf(w, sizeof w, "%s", word);
    int i = 0;
    double r = 0;
    decode_parameter(w, i, r);
    return i;
}

// the whole `dowker` command; w1 to w4 are its first four argument words
void dowker_options(const char* w1, const char* w2, const char* w3, const char* w4, int npar) {
    // Option words are compared in full with strcmp, so each accepted spelling, with or without
    // its dash, has to be listed.
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (strcmp(w1, n) == 0) return true;
        return false;
    };
    if (is({"-projection", "projection", "project", "proj"})) {
        // The option word itself is taken off the count, so w2 becomes the first argument for
        // set_xing_projection.
        set_xing_projection(w2, npar - 1);
    } else if (is({"-open", "-close", "open", "close"})) {
        if (strcmp(w1, "close") == 0 || strcmp(w1, "-close") == 0) dowker_record_close(true);
        else dowker_record_open(w2, w3, w4, npar);
    } else if (is({"-convention", "convention"})) {
        // Without a value the branch falls through to the report, so `dowker convention` shows the
        // setting without changing it.
        if (npar >= 2) {
            if (w2[0] == '+') dt_convention = 1;
            else if (w2[0] == '-') dt_convention = -1;
            else {
                complain("!unknown option, choose one of:  +  -");
                // Leaving here keeps the old convention and skips the report.
                return;
            }
        }
        output_it("DT code convention is %s", dt_convention > 0 ? "positive\n" : "negative\n");
    } else if (is({"-noblank", "noblank"})) {
        if (npar >= 2) gauss_no_blank = setting_from(w2);
        if (gauss_no_blank) output_it("not ");
        output_it("writing blank lines for zero-crossing knots\n");
    } else if (is({"-maxxings", "maxxings"})) {
        if (npar >= 2) dt_maxxings = atoi(w2);
        output_it("DT/gauss max number of xings is %d\n", dt_maxxings);
    } else if (is({"-compute", "compute"})) {
        // The kind of code is fixed while fp_dowker is set, so the output cannot switch from one
        // kind to the other in the middle of a record.
        if (fp_dowker) {
            complain("!operation not allowed whilst writing to data file(s)");
            return;
        }
        if (npar >= 2 && scom(w2, "gauss")) show_dt = false;
        else if (npar >= 2 && scom(w2, "lktwwr")) {
            show_dt = false;
            show_lktwwr = true;
            output_it("computing Lk=Tw+Wr\n");
            return;
        } else show_dt = true;
        // A missing or unrecognised value ends up here with show_dt true, so plain `-compute`
        // selects DT codes.
        output_it(show_dt ? "computing DT codes\n" : "computing extended gauss codes\n");
    } else if (is({"-alpha", "alpha"})) {
        if (npar >= 2) alphabetic_dt = setting_from(w2) != 0;
        output_it("showing %s", alphabetic_dt ? "alphabetic" : "numeric");
        output_it(" DT codes\n");
    } else {
        const bool detail = strcmp(w1, "-info") == 0 || strcmp(w1, "-pinfo") == 0;
        const char* name = nullptr;
        // A name is passed on in two forms: `dowker -info foo` takes the second word, `dowker foo`
        // the first. Other argument counts, and `-diagram`, leave it null.
        if (detail && npar == 2) name = w2;
        else if (!detail && npar == 1 && strcmp(w1, "-diagram") != 0) name = w1;
        compute_dowker_code(detail, scom(w1, "-pinfo"), name);
    }
}

void dowker_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    dowker_options(words[1], words[2], words[3], words[4], npar);
}
// Shares every option with `dowker` and differs in running with show_dt off. Afterwards show_dt is
// set to true, whatever it held before the call.
void gauss_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    show_dt = false;
    dowker_options(words[1], words[2], words[3], words[4], npar);
    show_dt = true;
}

// the crossing labels go to the view's text overlay while it asks for them
void show_crossing_labels(const std::vector<CrossingLabel>& labels, const int* sums) {
    // Nothing is sent unless the overlay asked for labels. The calls with true and false bracket
    // the batch, so the labels and sums have to stay between them.
    if (!txt_dowker_show_xings) return;
    txt_dowker(true);
    for (const CrossingLabel& l : labels) {
        txt_dowker(l.x, l.y, l.sign, l.angle, l.first);
        // Adding half a turn puts the second label on the opposite side of the crossing from the
        // first.
        txt_dowker(l.x, l.y, l.sign, l.angle + M_PI, l.second);
    }
    // The sums are optional: a null pointer means there are labels alone, otherwise three values
    // are read.
    if (sums) txt_dowker(sums[0], sums[1], sums[2]);
    txt_dowker(false);
}

// the knot's metadata and the knot itself, kept as the user would keep them
void keep_bad_knot() {
    run_line("meta -info");
    run_line("save __badknot-parity.k");
}
}  // namespace

void register_dowker_commands() {
    // The two hooks let the code computation reach the overlay and the command line through
    // function pointers, so it need not call this command layer directly.
    dowker_crossing_labels = show_crossing_labels;
    dowker_keep_bad_knot = keep_bad_knot;
    commandDispatch::addCallback("dowker,dtcode", dowker_command);
    commandDispatch::addCallback("gauss", gauss_command);
}
