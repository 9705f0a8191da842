// rotor_commands.cpp — the `rotor` command: its options are read first and carried out afterwards.
#include "command/dynamics/rotor_commands.h"

#include <cstring>

#include "dynamics/rotors.h"
#include "foundation/colours.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"

namespace {
// Reads the line in one pass and acts in a second. Names are kept as pointers into words[], and if
// an option of the same kind is repeated the last one wins. "init", "list" and the default
// settings take effect while reading, so in `rotor add a scale 2` the scale is already 2 when the
// rotor is added.
void rotor_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    // The reset callback is added on the first use of the command, even a bare `rotor`, and the
    // flag keeps it from being added twice.
    static bool registered = false;
    if (!registered) {
        registered = true;
        CommonUtilities::addResetCallback(rotor_init, "rotors");
    }
    if (npar < 1) return;
    // the collected options, carried out after all words were read
    const char *replace = nullptr, *del = nullptr, *add = nullptr, *let = nullptr, *method = nullptr,
               *kind = nullptr, *enable = nullptr, *on = nullptr, *show = nullptr, *reverse = nullptr,
               *change = nullptr;
    bool enable_on = false, on_on = false, show_on = false, reverse_on = false;
    double change_a = 0, change_b = 0;
    int index_value = 0;
    for (int w = 1; w <= npar; w++) {
        const char* o = words[w];
        const int left = npar - w;
        // Checks that n words follow the option. On failure it complains and the caller returns,
        // which drops every action collected so far.
        auto need = [&](int n, const char* text) {
            if (left < n) {
                complain(text);
                return false;
            }
            return true;
        };
        if (scom(o, "init")) {
            // Runs at once, before any collected action, wherever it stands on the line.
            rotor_init();
        } else if (scom(o, "list")) {
            rotor_list();
        } else if (scom(o, "add")) {
            if (!need(1, "!Missing parameter")) return;
            // Stepping w here keeps the name from being read as the next option.
            add = words[++w];
        } else if (scom(o, "let")) {
            if (!need(1, "!Missing parameter")) return;
            let = words[++w];
        } else if (scom(o, "delete")) {
            if (!need(1, "!Missing parameter")) return;
            del = words[++w];
        } else if (scom(o, "change")) {
            if (!need(3, "!Missing parameters")) return;
            // reals[] runs one behind words[]: in `rotor change r1 0.5 2`, w is 1, the name is
            // words[2], and the amounts are reals[2] = 0.5 and reals[3] = 2.
            change = words[w + 1];
            change_a = reals[w + 1];
            change_b = reals[w + 2];
            w += 3;
        } else if (scom(o, "move") || scom(o, "pull")) {
            if (!need(2, "!Missing parameters")) return;
            // The option word itself is kept as the method. It is used only if "add" or "let" also
            // names a rotor.
            method = o;
            kind = words[w + 1];
            index_value = static_cast<int>(reals[w + 1]);
            w += 2;
        } else if (scom(o, "enable") || scom(o, "disable")) {
            if (!need(1, "!Missing parameter")) return;
            // Only the two words of the pair get here, so the first two letters are enough to tell
            // them apart; the pairs below do the same.
            enable_on = strncmp(o, "en", 2) == 0;
            enable = words[++w];
        } else if (scom(o, "replace")) {
            if (!need(1, "!Missing parameter")) return;
            replace = words[++w];
        } else if (scom(o, "on") || scom(o, "off")) {
            if (!need(1, "!Missing parameter")) return;
            on_on = strncmp(o, "on", 2) == 0;
            on = words[++w];
        } else if (scom(o, "forward") || scom(o, "reverse")) {
            if (!need(1, "!Missing parameter")) return;
            reverse_on = strncmp(o, "re", 2) == 0;
            reverse = words[++w];
        } else if (scom(o, "show") || scom(o, "noshow")) {
            if (!need(1, "!Missing parameter")) return;
            show_on = strncmp(o, "sh", 2) == 0;
            show = words[++w];
        } else if (scom(o, "phase")) {
            if (!need(1, "!Missing parameter")) return;
            // reals[w] already belongs to the word after the option, and the increment then skips
            // that word.
            rotor_phase = reals[w++];
        } else if (scom(o, "group")) {
            if (!need(1, "!Missing parameter")) return;
            rotor_default_group = static_cast<int>(reals[w++]);
        } else if (scom(o, "period")) {
            if (!need(1, "!Missing parameter")) return;
            rotor_period = reals[w++];
            // A zero period is replaced by 100, and reading goes on with the next option.
            if (rotor_period == 0) {
                complain("!Can't have period of 0, setting period to default");
                rotor_period = 100.0;
            }
        } else if (scom(o, "scale")) {
            if (!need(1, "!Missing parameter")) return;
            rotor_scale = reals[w++];
        } else if (scom(o, "colour") || scom(o, "color")) {
            if (!need(1, "!Missing parameter")) return;
            get_colour_by_name(words[++w], rotor_default_colour);
        } else {
            // Returns before the collected actions, but settings already stored by earlier options
            // stay.
            complain("!Unknown option `%s'\n", o);
            return;
        }
    }
    // This order is fixed, whatever the order on the line. Adding comes before attaching and the
    // flags, so one line can create a rotor and then set it up.
    if (replace) replace_rotor(replace);
    if (del) delete_rotor(del);
    if (add) rotor_add(add);
    // "let" picks the rotor to attach to without adding one; if both are given, "add" wins.
    const char* name = add ? add : let;
    if (name && method) rotor_attach(name, method, kind, index_value);
    // The last argument is a separate bit for each pair of options, so one pair does not disturb
    // another.
    if (enable) set_rotor_flags(enable, enable_on, 2);
    if (on) set_rotor_flags(on, on_on, 4);
    if (show) set_rotor_flags(show, show_on, 8);
    if (reverse) set_rotor_flags(reverse, reverse_on, 64);
    if (change) change_rotor_incr(change, change_a, change_b);
}
}  // namespace

// Only the command is registered here; the reset callback waits for the handler's first call.
void DISPATCH_rotors() { commandDispatch::addCallback("rotor", rotor_command); }
