// data_recording_commands.cpp — the `data` command.
#include "command/invariants/data_recording_commands.h"

#include <cctype>
#include <cstring>

#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "invariants/data_recording.h"

namespace {
// Routes the words after `data` to the recording functions, trying the tests from top to bottom
// and acting on the first that matches. `words` runs one place ahead of `ints`, so words[2] and
// ints[1] are the same second argument. `npar` counts the arguments and tells a given value from
// an absent one.
void data(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    const char* word = words[1];
    const char* text = words[2];
    const int value = ints[1];
    if (scom(word, "open")) {
        data_open(text, npar);
    } else if (scom(word, "close")) {
        data_close();
    } else if (scom(word, "format")) {
        data_format(text, npar);
    } else if (scom(word, "header")) {
        data_record(true, npar >= 2 ? text : data_current_format());
    } else if (scom(word, "trial")) {
        data_trial(text, value, npar);
    } else if (word[0] == '+') {
        data_count_average_trial();
    } else if (scom(word, "average")) {
        // With no second argument the setting is left as it is and just reported.
        if (npar >= 2) data_record_averages = value != 0;
        output_it("recording averages: ");
        output_it(data_record_averages ? "yes\n" : "no\n");
    } else if (npar == 0) {
        data_record(false, data_current_format());
    } else if (npar == 1 && strcmp(word, "-n") == 0) {
        // The cast in the next test is needed because isdigit is undefined for negative char
        // values.
        data_record_without_newline();
    } else if (npar == 2 && word[0] == '/' && isdigit(static_cast<unsigned char>(word[1]))) {
        data_record('0', text);
    }
}
}  // namespace

void DISPATCH_data() { commandDispatch::addCallback("data", data); }
