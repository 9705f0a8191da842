// speech_commands.cpp — `say` and `play`.
#include "command/scripting/speech_commands.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/run_flags.h"
#include "invariants/acn.h"
#include "scripting/midi.h"
#include "scripting/speech.h"
#include "shell/reset.h"

namespace {

// a non-empty word that begins the full word
bool prefix_of(const char* word, const char* full) { return *word && !strncmp(word, full, strlen(word)); }

bool is_number(unsigned char type) { return type == PAR_INT || type == PAR_REAL; }

}  // namespace

// A first word starting with '-' is taken as an option and is never spoken, known or not. One
// option is handled per call; words after it matter to "-voice" only.
void say(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar >= 1 && words[1][0] == '-') {
        const char* option = words[1];
        if (!strcmp(option, "-ubo")) {
            say_app = "sayubo";
            say_background = 1;
        } else if (prefix_of(option, "-on")) {
            // The order of these tests decides short forms: "-" and "-o" both match "-on" first,
            // so switching speech off needs at least "-of".
            say_stuff = 1;
        } else if (prefix_of(option, "-off")) {
            say_stuff = 0;
        } else if (prefix_of(option, "-voice")) {
            // a voice of two words ("Good News") is given with an underscore or as two words
            std::string voice;
            // Words from the second on are joined with single blanks, so "-voice Good News" and
            // "-voice Good_News" both store "Good News". With no name the stored voice becomes
            // empty.
            for (int k = 2; k <= npar; k++) voice += (k > 2 ? " " : "") + std::string(words[k]);
            for (char& c : voice)
                if (c == '_') c = ' ';
            say_voice = voice;
        } else if (prefix_of(option, "-bg")) {
            say_background = 1;
        }
        return;  // "-test" and other options: nothing to see
    }
    if (!say_stuff) return;
    std::string text;
    for (int k = 1; k <= npar; k++) {
        if (k > 1) text += ' ';
        text += words[k];
    }
    for (char& c : text)
        if (c == '_' || c == '`') c = ' ';
    // This picks the overload taking one string, the speech module's function, so the handler does
    // not call itself.
    say(text.c_str());
}

void play(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // Stands before the argument check, so even a bare `play` arranges for MIDI to be closed at a
    // reset.
    CommonUtilities::addResetCallback(close_MIDI);
    if (npar < 1) return;
    const char* w = words[1];
    if (!strcmp(w, "init")) {
        init_MIDI();
        load_midi_instruments();
    } else if (!strcmp(w, "test")) {
        testMIDI();
    } else if (!strcmp(w, "close") || !strcmp(w, "off") || !strcmp(w, "-off")) {
        close_MIDI();
    } else if (!strcmp(w, "toggle")) {
        if (composed) close_MIDI();
        else init_MIDI();
    } else if (!strcmp(w, "ubo")) {
        qtzTest();
    } else if (!strcmp(w, "xing")) {
        // Counts the crossings of the knot seen along the z axis, turns the count into a note and
        // plays it by running a `play` line. That line holds a typed number, so it comes back into
        // this handler and ends in the last branch as a note number.
        const double along_z[3] = {0, 0, 1};
        const int n = brute_force_xing_number_aux(along_z);
        const int note = xing_note(n);
        print_formatted("%d %d\n", n, note);
        char line[40];
        snprintf(line, sizeof line, "play %d", note);
        run_line(line);
    } else if (!strcmp(w, "success")) {
        // The type check keeps a word that is not a number from changing the stored note.
        if (npar >= 2 && is_number(types[1])) midi_success_note = ints[1];
    } else if (!strcmp(w, "wiki")) {
        run_line("www https://en.wikipedia.org/wiki/General_MIDI");
    } else if (!strcmp(w, "p")) {
        if (npar < 2) {
            if (midi_instrument) print_formatted("%d %s\n", midi_instrument, midi_instrument_name.c_str());
            else output_it("not set\n");
            return;
        }
        // Zero or a negative number closes MIDI and leaves the stored instrument as it was; only
        // positive numbers are looked up.
        const int n = ints[1];
        if (n <= 0) {
            close_MIDI();
            output_it("MIDI closed\n");
            return;
        }
        const auto found = midi_instruments.find(n);
        if (found == midi_instruments.end()) {
            complain("!can't find instrument %d", n);
            // Zero marks no instrument, so after a failed lookup a bare `play p` prints "not set",
            // although the old name stays stored.
            midi_instrument = 0;
            return;
        }
        midi_instrument = n;
        midi_instrument_name = found->second;
        // The choice is stored either way; it is announced and sent only while composed is set.
        if (composed) {
            print_formatted("instrument set to %d (%s)\n", n, midi_instrument_name.c_str());
            // Instrument numbers count from 1 here but the value sent counts from 0, so instrument
            // 1 is sent as 0.
            midi_note_sink(0, 192, n - 1, 0);
        }
    } else if (!strcmp(w, "code")) {
        // Any beginning of "method" will do, even "m". Without a third argument the current method
        // is only shown.
        if (npar >= 2 && prefix_of(words[2], "method")) {
            if (npar >= 3) midi_code_method = ints[2];
            print_formatted("play code method set to %d\n", midi_code_method);
        } else {
            play_code(npar, npar >= 2 ? reals[1] : 0.0);
        }
    } else if (!strcmp(w, "volume")) {
        if (npar >= 2) midi_play_volume = ints[1];
        print_formatted("play volume is %d\n", midi_play_volume);
    } else if (!strcmp(w, "along")) {
        play_along(npar, npar >= 2 ? reals[1] : 0.0);
    } else if (!strcmp(w, "load")) {
        load_midi_instruments();
    } else if (!strcmp(w, "bead")) {
        // One is taken off the count because "bead" itself is an argument; `play bead 5 2.5`
        // passes 5, a count of 2 and 2.5.
        play_at_bead(npar >= 2 ? ints[1] : 0, npar - 1, npar >= 3 ? reals[2] : 0.0);
    } else {
        // a typed number is a note number; a word (also one that begins with a digit) is a note name
        const bool number = is_number(types[0]);
        play_MIDI(w, number ? ints[0] : 0, number ? 0 : 4, npar >= 2 ? ints[1] : 0, npar);
    }
}

void DISPATCH_play() {
    commandDispatch::addCallback("say", say);
    commandDispatch::addCallback("play", play);
    fatal_exit_speech = speak_fatal_message;
    // without graphics the program's nap returns at once, but a melody still needs its time
    static void (*const sleep_nap)(double) = midi_nap;
    // doing_graphics is tested at each nap, not at registration. The earlier nap function is kept
    // in a static, set on the first call only; were it read again on a second call, it would hold
    // this lambda, which would then call itself without end.
    midi_nap = [](double seconds) { doing_graphics ? graphicsNap(seconds) : sleep_nap(seconds); };
}
