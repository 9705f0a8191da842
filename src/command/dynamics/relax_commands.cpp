// relax_commands.cpp — the commands of the relaxation: go, ago, rmsgo, safe, snaff, bswap, fmax and
// rmass.
#include "command/dynamics/relax_commands.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"

namespace {
// `go` and `ago` (atomic: every step before returning): a count, "until" N seconds, "infinity" or
// "forever", "beadlimit" N, "setlimit" F, or a count and "limit" F frames per second
void relaxation_steps(char words[][command_word_size], const int* ints, const double* reals, int npar, bool atomic) {
    const char* word1 = words[1];
    int count;
    if (npar < 1) {
        // A bare `go` with graphics runs practically without end. `ago` returns only when its
        // steps are done, so it gets 0 instead, as does a run without graphics.
        count = doing_graphics && !atomic ? 2000000000 : 0;
    } else if (scom_igcase(word1, "until")) {
        // The steps run atomically here even for `go`, with the count in ints[1] and the seconds
        // in reals[2].
        do_n_relaxation_steps_atomic(ints[1], reals[2]);
        return;
    } else if (scom_igcase(word1, "infinity") || scom_igcase(word1, "forever")) {
        count = 2000000000;
    } else if (scom(word1, "beadlimit")) {
        // This word and "setlimit" only store a setting and return without relaxing.
        set_relaxation_bead_limit(ints[1], npar >= 2);
        return;
    } else if (scom(word1, "setlimit")) {
        // The limit is kept as seconds per frame, so 25 becomes 0.04. Zero and negative rates are
        // ignored, which also avoids dividing by zero.
        if (reals[1] > 0) fps_frame_interval = 1.0 / reals[1];
        return;
    } else {
        count = ints[0];
    }
    if (too_big_to_relax() == 1) return;
    // Saved before the first step, so that undo can bring back the knot as it was before the run.
    saveForUndo();
    if (npar <= 2) {
        if (atomic) do_n_relaxation_steps_atomic(count);
        else do_n_relaxation_steps_normal(count);
        return;
    }
    // In `go 500 limit 20`, count is ints[0] = 500 and reals[2] is 20, which gives an interval of
    // 0.05 seconds. With a rate of 0 or less, or another word in this place, no steps are run.
    if (scom(words[2], "limit")) {
        fps_last_step_time = -1022.0;
        const double fps = reals[2];
        if (fps > 0) {
            fps_frame_interval = 1.0 / fps;
            if (par_debug_mode) printf("trying to limit fps to %f seconds between frames\n", 1.0 / fps);
            do_n_relaxation_steps_limit_fps(count);
        }
    }
}

// `go` and `ago` differ only in the last argument, so a change to the parsing in relaxation_steps
// affects both.
void go_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    relaxation_steps(words, ints, reals, npar, false);
}
void ago_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    relaxation_steps(words, ints, reals, npar, true);
}
// `rmsgo` D relaxes until the beads are D away from where "init" found them; "timeout" [S], "verbose"
void rmsgo_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    const char* word = words[1];
    // "timeout" and "verbose" only touch settings, so they come before the bead count check and
    // work without a knot.
    if (strcmp(word, "timeout") == 0) {
        // Without a value the timeout stays as it is and is only reported.
        if (npar == 2) rmsgo_timeout = reals[1];
        char line[80];
        snprintf(line, sizeof line, "rmsgo timeout set to %.2f seconds\n", rmsgo_timeout);
        output_it(line);
        return;
    }
    if (strcmp(word, "verbose") == 0) {
        rmsgo_verbose = 1;
        return;
    }
    // Both "init" and the relaxation itself need at least three beads.
    if (number_of_beads <= 2) {
        complain("!too few beads!");
        return;
    }
    if (strcmp(word, "init") == 0) {
        rmsgo_start();
        return;
    }
    // Any word not matched above is taken as the distance, which as the first parameter is in
    // reals[0].
    relax_until_rms_distance(reals[0]);
}
// `safe`: whether no cylinder comes too close to another; "-s" answers true or false
void safe_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    const int safe = check_if_safe();
    if (npar == 1 && strcmp(words[1], "-s") == 0) {
        output_it(safe ? "true\n" : "false\n");
        return;
    }
    output_it("Current position is ");
    output_it(safe ? "safe.\n" : "not safe.\n");
}
// `snaff` NAME [ROWS [STEPS]]: 40 rows and 2 steps a row unless given
void snaff_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // ROWS and STEPS are the second and third parameters, hence ints[1] and ints[2]. `snaff a.ppm
    // 20` gives 20 rows and the default 2 steps.
    relax_and_output_ppm(words[1], npar < 2 ? 40 : ints[1], npar < 3 ? 2 : ints[2]);
}
// A name that was not given goes on as an empty string, so that nothing in words[] beyond npar is
// taken for a parameter.
void bswap_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    swap_knot_buffers(npar >= 1 ? words[1] : "", npar >= 2 ? words[2] : "");
}
void fmax_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    find_maximum_force_on_knot(npar >= 1 ? words[1] : "");
}
// Tells the component forms of `rmass` from the bead forms, which begin with a bead number instead
// of one of these words.
bool component_word(const char* w) {
    return scom(w, "comp") || scom(w, "first") || scom(w, "last") || scom(w, "ends") || scom(w, "inside");
}

// `rmass` (and the deprecated `mass`): on, off, jitter, save, list forms, write, the neighbour
// functions, open, a bead or a range, all, insphere, outsphere, a component form
void rmass_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    const char* command_word = words[0];
    const char *word1 = words[1], *word2 = words[2];
    // Which number means what depends on the form. In `rmass 3 7 0.5` the beads are int0 = 3 and
    // int1 = 7 and the value is real2 = 0.5; a leading word such as "comp" moves the numbers up by
    // one.
    const int int0 = ints[0], int1 = ints[1], int2 = ints[2];
    const double real1 = reals[1], real2 = reals[2], real3 = reals[3];
    // Static, so the notice about `mass` appears once in a run of the program, however often the
    // old name is used.
    static bool deprecation_shown = false;
    if (command_word && strcmp(command_word, "mass") == 0 && !deprecation_shown) {
        deprecation_shown = true;
        output_it("Deprecated form of this command, use `r-mass' or `rmass' instead.\n");
        output_it("This command sets a `reciprocal mass'.\n");
        output_it("`mass' will be supported for some time but\n");
        output_it("may eventually disappear.\n");
    }
    // "jitter", the list forms and "save" are handled before the split by parameter count, because
    // they take an optional value. They return early and so skip rmasses_changed.
    if (npar >= 1 && strcmp(word1, "jitter") == 0) {
        if (npar == 2) rmasses_jitter = int1;
        output_it("r-mass jitter is ");
        output_it(rmasses_jitter ? "on\n" : "off\n");
        return;
    }
    // The prefix test catches all words starting with "list" in any case; the exact comparisons
    // then choose the mode, and something like `listing` is refused.
    if (npar >= 1 && strncasecmp(word1, "list", 4) == 0) {
        int mode;
        if (strcmp(word1, "list") == 0) mode = 1;
        else if (strcmp(word1, "listall") == 0) mode = 0;
        else if (strcmp(word1, "listset") == 0) mode = 2;
        else {
            complain("!unknown option `%s'", word1);
            return;
        }
        rmass_list(int1, npar, mode);
        return;
    }
    if (npar >= 1 && strcmp(word1, "save") == 0) {
        if (npar >= 2) save_rmasses = int1 != 0;
        // Builds one line from two parts: "saving r-masses" or "not saving r-masses".
        if (!save_rmasses) output_it("not ");
        output_it("saving r-masses\n");
        return;
    }
    // From here the number of parameters selects the form. Branches that do not return go on to
    // rmasses_changed at the end.
    if (npar == 0) {
        output_it(rmasses_on ? "bead r-masses enabled\n" : "bead r-masses disbled\n");
    } else if (npar == 1) {
        if (scom(word1, "on")) {
            rmasses_on = 1;
            if (par_verbose) output_it("enabling bead r-masses enabled\n");
        } else if (scom(word1, "off")) {
            set_rmasses_off();
        } else if (scom(word1, "write")) {
            write_rmasses();
        } else if (scom_igcase(word1, "average")) {
            function_bead_rmasses_with_neighbours(mass_average);
        } else if (scom_igcase(word1, "minimum")) {
            function_bead_rmasses_with_neighbours(mass_minimum);
        } else if (scom_igcase(word1, "maximum")) {
            function_bead_rmasses_with_neighbours(mass_maximum);
        } else if (scom(word1, "open")) {
            rmasses_for_open_components();
            return;
        } else {
            complain("!unknown option `%s'", word1);
            return;
        }
    } else if (npar == 2) {
        // The value is the second parameter, real1. When the first is none of the three words it
        // is a bead number, passed as both ends of a range of one: `rmass 5 0.2` sets bead 5
        // alone.
        if (strcmp(word1, "all") == 0) set_rmasses_by_bead(0, number_of_beads - 1, real1);
        else if (strcmp(word1, "insphere") == 0) set_rmasses_inout_sphere(1, real1);
        else if (strcmp(word1, "outsphere") == 0) set_rmasses_inout_sphere(0, real1);
        else set_rmasses_by_bead(int0, int0, real1);
    } else if (npar == 3) {
        if (component_word(word1)) {
            // "all" covers components 0 to number_of_components - 1; a single number serves as
            // both ends.
            if (strcmp(word2, "all") == 0) set_rmasses_by_component(word1, 0, number_of_components - 1, real2);
            else set_rmasses_by_component(word1, int1, int1, real2);
        } else {
            set_rmasses_by_bead(int0, int1, real2);
        }
    } else if (npar == 4 && component_word(word1)) {
        // `rmass ends 0 2 0.5` applies to components 0 to 2, with int1 = 0, int2 = 2 and real3 =
        // 0.5.
        set_rmasses_by_component(word1, int1, int2, real3);
    } else {
        // Other parameter counts, and four parameters without a component word, end here with no
        // change and no message.
        return;
    }
    rmasses_changed();
}
}  // namespace

// The three names of `rmass` share one handler, which looks at words[0] to see whether `mass` was
// typed.
void DISPATCH_relax() {
    commandDispatch::addCallback("go", go_command);
    commandDispatch::addCallback("ago", ago_command);
    commandDispatch::addCallback("rmsgo", rmsgo_command);
    commandDispatch::addCallback("safe", safe_command);
    commandDispatch::addCallback("snaff", snaff_command);
    commandDispatch::addCallback("bswap", bswap_command);
    commandDispatch::addCallback("fmax", fmax_command);
    commandDispatch::addCallback("rmass,mass,r-mass", rmass_command);
}
