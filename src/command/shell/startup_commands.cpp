// startup_commands.cpp — `exit`, `panic` and the small start-up commands `triptych`, `gflush` and `pzoo`.
#include "command/shell/startup_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/window_records.h"
#include "render/frame.h"
#include "scripting/speech.h"
#include "foundation/way_out.h"

// Ends the program or its current input, and offers a few small graphics words beside that.
// DISPATCH_initND registers the handlers. `panic` builds its text in the shared panic_message,
// which outlives the call, so a later `panic` without words reports the last text again. The
// default here serves a `panic` that comes before any text was set.
std::string panic_message = "some sort of error";

namespace {
void triptych(char[][command_word_size], int* ints, double*, unsigned char*, int) { set_triptych(ints[0]); }

void gflush(char[][command_word_size], int*, double*, unsigned char*, int) {
    if (doing_graphics) graphics_flush();
}

void pzoo(char[][command_word_size], int*, double*, unsigned char*, int) {}

}  // namespace

void exit_quit_stop(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // Both loop flags are cleared before ExitNodarium, so neither loop is still marked as running
    // when the exit starts.
    if (npar == 1 && scom(words[1], "force")) {
        repeating_command_line = 0;
        main_looping = 0;
        ExitNodarium(0);
    }
    commandDispatch::returnCode = 0;
}

void panic(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // This form only stores the file name and does not panic. It needs exactly one name after
    // `-file`; with any other count the words are taken as message text.
    if (npar == 2 && strcmp(words[1], "-file") == 0) {
        snprintf(panickExitFilename, sizeof panickExitFilename, "%s", words[2]);
        return;
    }
    const bool message_only = npar >= 1 && strcmp(words[1], "-message") == 0;
    // `panic -message disk full` has npar 3 and starts at word 2, giving "disk full " with a
    // trailing space. Plain `panic disk full` starts at word 1.
    const int first = message_only ? 2 : 1;
    // With no words left to read, the earlier message stays as it is.
    if (npar >= first) {
        panic_message.clear();
        for (int k = first; k <= npar; k++) panic_message += std::string(words[k]) + " ";
    }
    if (message_only) {
        output_long_text(panic_message + "\n");
        return;
    }
    // Silence is lifted first so that it does not cover the final message.
    par_silent = 0;
    // the message goes to the speech module as words, never back through the decoder as a line
    speak_words(panic_message.c_str());
    // Must be set before complain, since it is what makes the complaint fatal. The text goes in
    // through %s, so a percent sign in it is not read as a format.
    par_die_upon_complaint = 1;
    complain("!%s", panic_message.c_str());
}

void DISPATCH_initND() {
    commandDispatch::addCallback("exit,quit,stop", exit_quit_stop);
    commandDispatch::addCallback("panic,panick", panic);
    commandDispatch::addCallback("triptych", triptych);
    commandDispatch::addCallback("gflush", gflush);
    commandDispatch::addCallback("pzoo", pzoo);
}
