// history_commands.cpp — `history`: save, delete, get, update, on, off, or the listing.
#include "command/panels/history_commands.h"

#include "foundation/console.h"
#include "foundation/keywords.h"
#include "panels/history.h"

// Picks an action on the knot history from the first word after the command; a missing or unknown
// word ends in the listing. Numbers stand one place before their words, so `history get 3` reads
// ints[1], and `get` without a number does nothing.
void history(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    const char* word = npar >= 1 ? words[1] : "";
    if (scom(word, "save")) {
        if (!history_enabled) {
            output_it("History not enabled.\n");
        } else if (npar < 2) {
            // Without a further word the current knot is saved, otherwise words[2] is saved as a
            // command; the message appears only if save_to_history returns true.
            if (save_to_history()) output_it("Current knot saved to history\n");
        } else {
            if (save_to_history(words[2])) output_it("Command `%s' saved to history\n", words[2]);
        }
    } else if (scom(word, "delete")) {
        history_delete(npar >= 2 ? words[2] : "");
    } else if (scom(word, "get")) {
        if (npar >= 2) retrieve_history(ints[1]);
    } else if (scom(word, "update")) {
        history_update_current();
    } else if (scom(word, "on")) {
        enable_history(true);
    } else if (scom(word, "off")) {
        enable_history(false);
    } else {
        show_history();
    }
}

void DISPATCH_example() { commandDispatch::addCallback("history,hist", history); }
