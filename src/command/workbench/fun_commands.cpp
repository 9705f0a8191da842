// fun_commands.cpp — the `Fun` effects.
#include "command/workbench/fun_commands.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "command/decoder.h"
#include "command/utility_commands.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/hashes.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/timer.h"
#include "render/frame.h"
#include "render/frame_options.h"
#include "render/materials.h"
#include "scripting/midi.h"
#include "scripting/speech.h"
#include "shell/keyboard.h"
#include "shell/modes.h"
#include "shell/reset.h"
#include "workbench/fun.h"

namespace {
// The sum lies between 2 and 5, so successive pauses differ in length.
void pause_a_while() { nap_time(2 + rand_real(0, 3)); }

// Changes the position, the wave, the drawing style, the emission and the colours in that order,
// mixing direct parameter writes with command lines. The rarer effects follow, each behind its own
// draw, so several of them can happen in one call.
void restyle(int vcyl_max, double amp_lo, double amp_hi, int count) {
    fun_tweak_position(1);

    // count tells how many of the three bounds were really given, and the missing ones get
    // defaults. With 0 they become 4, 0 and 0.9; with 1 the caller's vcyl_max stays; with 2 only
    // amp_hi is replaced; from 3 on the arguments are used as passed.
    if (count == 0) {
        vcyl_max = 4;
        amp_lo = 0;
        amp_hi = 0.9;
    } else if (count == 1) {
        amp_lo = 0;
        amp_hi = 0.9;
    } else if (count == 2) {
        amp_hi = 0.9;
    }
    par_vcyl_n = rand_integer(0, vcyl_max);
    par_vcyl_A = rand_real(amp_lo, amp_hi);
    par_vcyl_phi = rand_real(0, 2 * M_PI);
    par_dirty = 1;

    // The inner draw is made only after the outer one succeeds, so sbrok needs both and is the
    // rarest of the three styles.
    if (one_in(14)) run_line_formatted(one_in(7) ? "draw sbrok" : "draw spe");
    else run_line_formatted("draw norm");

    fun_tweak_emission();

    if (one_in(20)) {
        // The radius is set to r before the doubling line runs and reduced only afterwards. For r
        // = 0.8 the plain double ends at 0.4 and the cable at 0.2.
        const double r = rand_real(0.5, 1.02);
        par_radius_cylinder = r;
        run_line_formatted("double");
        if (rand_uniform() < 0.33) {
            run_line_formatted("cable");
            par_radius_cylinder = r / 4;
        } else {
            par_radius_cylinder = r / 2;
        }
    }

    fun_tweak_colours();

    if (one_in(30)) run_line_formatted("draw flat");

    if (one_in(14)) {  // hue sweep
        par_hue_start = rand_real(0, 360);
        if (one_in(4)) run_line_formatted("draw spe");
        par_nseg = 10;
        par_ncur = 2;
        save_restore_parameters(1);
        pause_a_while();
        // A second hue is drawn after the pause and the knot line is run again with it.
        par_hue_start = rand_real(0, 360);
        run_line_formatted("knot");
    }

    if (one_in(30)) {  // broken tubes
        par_hue_start = rand_real(0, 360);
        run_line_formatted("draw broken");
        run_line_formatted("back true");
        par_nseg = rand_integer(6, 11);
        par_ncur = 2;
        par_radius_cylinder = rand_real(1.02, 2.04);
        run_line_formatted("twfix");
        par_broken_offset = rand_real(0.102, 1.02);
        // The size is drawn between 0.102 and 1.02 and the sign separately, so the offset goes
        // either way but never comes close to zero.
        if (rand_uniform() < 0.5) par_broken_offset = -par_broken_offset;
        draw_everything();
        save_restore_parameters(1);
        pause_a_while();
        par_hue_start = rand_real(0, 360);
        run_line_formatted("draw norm");
        run_line_formatted("knot");
    }

    if (one_in(50)) {  // mangle show
        draw_everything();
        pause_a_while();
        // The knot is deleted and the emptied scene drawn before the buffer mode changes, then the
        // knot is made again. The end of the show goes through the same steps on its way back to
        // sbuffer.
        run_line_formatted("delete all");
        draw_everything();
        run_line_formatted("dbuffer");
        run_line_formatted("knot");
        if (rand_uniform() < 0.3) {
            run_line_formatted("draw norm");
        } else {
            run_line_formatted("draw broken");
            par_broken_offset = rand_uniform() < 0.5 ? 0.05 : 0.07 * rand_gaussian();
        }
        par_vcyl_n = 0;
        par_ncur = 1;
        run_line_formatted("backface f");
        run_line_formatted("zbuffer f");
        run_line_formatted("blend one one");
        par_radius_cylinder = -5.0;
        if (rand_uniform() < 0.66) par_saturation = 1.0;
        double t = 0;
        get_time(&t);
        // The length is random with a floor of 2: a Gaussian draw of 1 gives t + 6, while a draw
        // of -1 would give t + 0 and is lifted to t + 2.
        const double deadline = std::max(t + 2, t + 3 + 3 * rand_gaussian());
        par_nseg = rand_integer(4, 20);
        double now = t;
        // The test comes last, so at least one mangled frame is drawn however short the time.
        do {
            par_nseg += rand_uniform() < 0.5 ? 1 : -1;
            // The segment count walks by one per frame. A step that leaves 4 to 20 is replaced by
            // a fresh draw from that range instead of being clamped to its edge.
            if (par_nseg < 4 || par_nseg > 20) par_nseg = rand_integer(4, 20);
            run_line_formatted("mangle 1 10");
            draw_everything();
            get_time(&now);
        } while (deadline > now);
        run_line_formatted("delete all");
        draw_everything();
        run_line_formatted("sbuffer");
        run_line_formatted("knot");
        // Depth testing and the ordinary blending come back only after the knot has been made
        // again in sbuffer mode.
        run_line_formatted("zbuffer t");
        run_line_formatted("blend sa msa");
        save_restore_parameters(1);
    }
}

// the oracle's set-up: the 49 knots in a 7 x 7 grid, consulted on every idle turn
void l649_setup(const char* word) {
    // Taken before the reset line runs, and put back once the grid is built.
    const int silent = par_silent;
    run_line_formatted("reset all");
    run_line_formatted("trackmouse off");
    run_line_formatted("back=black");
    par_verbose = 0;
    if (strcmp(word, "music") == 0) run_line_formatted("play init");
    output_it("\n\n\n\n\n*** Let the oracle run for as long as you wish.  When you feel it is the right time,\n");
    output_it("    click on the window with the knots and hit the spacebar to select your numbers!\n\n");
    par_silent = 1;
    run_line_formatted("alloc 9999");
    run_line_formatted("ortho");
    for (int k = 1; k <= lottery_size; k++) {
        run_line_formatted("load 9.%d", k);
        run_line_formatted("fitto 10");
        run_line_formatted("refl Q");
        // Column and row come from k - 1, spaced 24 apart with rows going down. Knot 1 lands at
        // (0, 0), knot 9 at (24, -24) and knot 49 at (144, -144).
        run_line_formatted("trans %f %f 0", 24.0 * ((k - 1) % 7), -24.0 * ((k - 1) / 7));
        // The grid is built up in |tmp. Each later knot is parked in |temp, because loading |tmp
        // takes its place as the current knot; the two are then combined and saved back as the new
        // |tmp. The first knot has nothing to join and starts the grid.
        if (k == 1) {
            run_line_formatted("save |tmp");
        } else {
            run_line_formatted("save |temp");
            run_line_formatted("load |tmp");
            run_line_formatted("load comb |temp");
            run_line_formatted("save |tmp");
        }
    }
    run_line_formatted("centre");
    run_line_formatted("scale=.047");
    par_silent = silent;
    // Set only after the grid is complete and par_silent is restored, so that idle turns find all
    // the knots in place. The pick clears this idle command again.
    set_idle_function("test 649", 1);
    run_line_formatted("bindkey \" \" \"Fun 6/49 pick\"");
    run_line_formatted("bindkey \"m\" \"play toggle\"");
    // Clock and counter start last, which keeps the time spent building the grid out of the rate
    // the pick reports.
    lottery_start_time = elapsed_T();
    lottery_consultations = 0;
}

// one number of the pick: lit, shown, spoken, and back to the drawn colour
void show_pick(int i) {
    // i counts from 0 while the number shown counts from 1: i = 0 plays note 30 and says 1, i = 48
    // plays note 78 and says 49.
    play_MIDI(30 + i, 127);
    run_line_formatted("colour %d 0.0 0.0 1.0", i);
    run_line_formatted("disp t");
    // l649_blurt takes its text from comment, so the number has to be written there first.
    snprintf(comment, sizeof comment, "%d ", i + 1);
    l649_blurt();
    run_line_formatted("colour %d 22.0 1.0 1.0", i);
    run_line_formatted("disp t");
}
}  // namespace

void fun_stuff(const char* word1, const char* word2, int vcyl_max, double amp_lo, double amp_hi, int count) {
    const char* w1 = word1 ? word1 : "";
    // Tested before anything else, so the quiet word leaves the view and its parameters untouched.
    // A null first word is treated as an empty one.
    if (sdbm_hash(w1) == fun_quiet_sdbm) return;
    if (djb2_hash(w1) == fun_oracle_djb2) {
        // the word lives in the decoded-line record, which the oracle's lines rewrite
        char word[command_word_size];
        snprintf(word, sizeof word, "%s", word2 ? word2 : "");
        l649(word, 0);
        return;
    }
    restyle(vcyl_max, amp_lo, amp_hi, count);
}

void l649(const char* word, int) {
    if (scom(word, "pick")) {
        // The idle command is cleared before the numbers are shown, so that no new consultation
        // replaces the selection while the pick is reading it.
        set_idle_function("", 0);
        // clearing the idle command puts the ordinary keys back; the keys the set-up bound stay, so that
        // a second space still reaches the pick
        if (doing_graphics) set_keyboard_exhibit_mode();
        l649_pick();
    } else {
        l649_setup(word);
    }
}

void l649() {
    const int silent = par_silent;
    par_silent = 1;
    // Draws again until exactly six are chosen. Every attempt colours all 49 components, so the
    // colours left at the end belong to the accepted draw.
    do {
        lottery_count = 0;
        for (int i = 0; i < lottery_size; i++) {
            const double u = rand_uniform();
            // Each knot gets its own chance between 3/49 and 9/49. The middle is 6/49, which over
            // 49 knots makes about six the expected count and keeps the number of repeats low.
            const double p = rand_real(3.0, 9.0) / 49.0;
            lottery_selection[i] = p > u ? 1 : 0;
            lottery_count += lottery_selection[i];
            run_line_formatted("colour %d %s 1.0 1.0", i, lottery_selection[i] ? "22.0" : "202.0");
        }
    } while (lottery_count != 6);
    for (int i = 0; i < lottery_size; i++) {
        if (!lottery_selection[i]) continue;
        play_MIDI(30 + i, 127);
        graphicsNap(par_par0);
    }
    // Counts accepted draws, not the attempts needed to reach them.
    lottery_consultations++;
    run_line_formatted("disp t");
    graphicsNap(par_par1 + 0.05);
    par_silent = silent;
}

void l649_pick() {
    // The time is read first, so the speech, notes and pauses of the pick do not lengthen the
    // reported period.
    const double now = elapsed_T();
    // The count is 6 after a finished consultation and 0 after a pick, so a second pick without a
    // new draw between them ends here.
    if (lottery_count != 6) {
        complain("!something is wrong");
        return;
    }
    const double elapsed = now - lottery_start_time;
    output_it("\n\n\n\n\n *** ");
    snprintf(comment, sizeof comment, "%s", "Congratulations!  Your winning numbers might be: ");
    l649_blurt();
    init_MIDI();
    for (int i = 0; i < lottery_size; i++)
        if (lottery_selection[i]) show_pick(i);
    // Marks the draw as used. The selection itself is kept, because the closing replay below still
    // walks through it.
    lottery_count = 0;
    char period[200];
    get_time_period(period, elapsed);
    // The rate is guarded against a zero period: 120 consultations in 60 seconds print 2.0, and an
    // elapsed time of 0 prints 0.0.
    snprintf(output_buffer, sizeof output_buffer,
             "\n     oracle was consulted %d times during a time period of %s (%.1f times per second)\n",
             lottery_consultations, period, elapsed > 0 ? lottery_consultations / elapsed : 0.0);
    output_it(output_buffer);
    for (int i = 0; i < lottery_size; i++) {
        if (!lottery_selection[i]) continue;
        play_MIDI(30 + i, 127);
        run_line_formatted("colour %d 0.0 0.0 1.0", i);
        run_line_formatted("disp t");
        graphicsNap(0.2);
        run_line_formatted("colour %d 22.0 1.0 1.0", i);
        run_line_formatted("disp t");
    }
    graphicsNap(0.1);
    close_MIDI();
}

void l649_blurt() {
    // the text is copied: speaking and the lines run later reuse comment
    char text[scratch_text_size];
    snprintf(text, sizeof text, "%s", comment);
    output_it(text);
    output_it("\t");
    say(text);
    graphicsNap(0.2);
}

void fun_tweak_emission() {
    // The flag remembers that an earlier call made the knot glow red. That glow is taken off
    // before the new draw, so it lasts until the next call unless it is drawn again.
    if (fun_red_emission) {
        fun_red_emission = false;
        new_set_material_rgb("knot", 0, 0, 0, "e", 5);
    }
    if (one_in(20)) {
        new_set_material_rgb("knot", 1, 0, 0, "e", 5);
        fun_red_emission = true;
    }
}

void fun_with_clear_function(double p) {
    // Both branches set the clear function together with its blending, so neither keeps the
    // blending of the other after a switch.
    if (p > rand_uniform()) {
        run_line_formatted("clrfun 1");
        run_line_formatted("blend one one");
    } else {
        run_line_formatted("clrfun 0");
        run_line_formatted("blend sa msa");
    }
}

int ask_for_password() {
    complain("!Not implemented yet.");
    return 1;
}

void do_fun_audio() {}
void demo_explode_knot() {}
void demo_do_zoom() {}
