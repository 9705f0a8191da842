// lsystem_legacy_commands.cpp — the legacy L-systems.
#include "command/construct/lsystem_legacy_commands.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"

// Keeps one L-system in static members and leaves production and drawing to the outside "lsys"
// constructor, which is reached by command lines sent through run. The lsystem method edits the
// stored system or builds such a line for a given count. A short system travels on the line
// itself; should_be_twopass picks out those that cannot, and their line carries only flags, count
// and angles. The axiom and rules are heap strings owned by this class.
char* LsystemsLegacy::axiom = nullptr;
// Slot k holds the rule for the character '!' + k, so 'F' (70) is slot 70 - 33 = 37. A null slot
// means there is no rule.
char* LsystemsLegacy::rules[102] = {};
double LsystemsLegacy::delta = 60.0;
double LsystemsLegacy::alpha = 90.0;
bool LsystemsLegacy::two_pass = false;
// The count of the latest run, to which `lsys +1` and `lsys -1` are added.
int LsystemsLegacy::last_count = 0;

namespace {
// the token the lsys constructor expects as its second number
constexpr int lsys_caller_token = 31415;

void run(const std::string& line) {
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    decode_line(text.data());
}

// The character must have passed rule_character, or the index leaves the table. The result is a
// reference to the pointer, so allocate_string can replace the stored string.
char*& rule_of(char c) { return LsystemsLegacy::rules[static_cast<unsigned char>(c) - '!']; }
// Where char is signed, codes above 127 are negative and fail the first test.
bool rule_character(char c) { return c >= '!' && static_cast<unsigned char>(c) < '!' + 102; }
}  // namespace

void LsystemsLegacy::lsystem_init() {
    // free accepts null, so this works before an axiom is set; clearing the pointer keeps a second
    // call from freeing it twice.
    free(axiom);
    axiom = nullptr;
    for (char*& r : rules) {
        free(r);
        r = nullptr;
    }
    // The angles return to their starting values, while two_pass and last_count are kept.
    delta = 60.0;
    alpha = 90.0;
}

bool LsystemsLegacy::should_be_twopass() {
    // One of these characters anywhere in the axiom or a rule is enough to keep the system off the
    // command line.
    auto bad = [](const char* s) { return s && strpbrk(s, "%&\\") != nullptr; };
    bool two = bad(axiom);
    for (const char* r : rules) two = two || bad(r);
    if (two) {
        if (par_debug_mode) printf("bad character seen\n");
        return true;
    }
    // Estimates the text that lsystem would append. Each rule adds 3 for its letter and two
    // blanks: an axiom of 10 and two rules of 20 give 10 + 23 + 23 = 56, well under 500.
    int total = axiom ? static_cast<int>(strlen(axiom)) : 0;
    for (const char* r : rules) {
        if (!r) continue;
        total += static_cast<int>(strlen(r)) + 3;
        if (total > 500) return true;
    }
    output_it("lengths is %d\n", total);
    return false;
}

void LsystemsLegacy::show_lsystem(const char* file, bool to_file, bool as_script) {
    if (!axiom) {
        complain("!No axiom set");
        return;
    }
    if (to_file) {
        std::string name = file;
        // The size test must come first, since size() - 4 would wrap around for a shorter name.
        // `knot` becomes `knot.nds`.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".nds") != 0) name += ".nds";
        FILE* out = nullptr;
        if (!open_file(name.c_str(), "w", &out) || !out) return;
        if (as_script) {
            // The script starts with `lsys init`, so running it replaces the stored system instead
            // of adding to it. The other form has the bare axiom as its first line.
            fprintf(out, "lsys init\nlsys axiom %s\n", axiom);
            fprintf(out, "lsys delta %f\n", delta);
            fprintf(out, "lsys alpha %f\n", alpha);
        } else {
            fprintf(out, "%s\n", axiom);
        }
        // Empty slots are skipped, and adding '!' turns the slot number back into the rule's
        // letter.
        for (int k = 0; k < 102; k++)
            if (rules[k]) fprintf(out, as_script ? "lsys %c %s\n" : "%c %s\n", '!' + k, rules[k]);
        // Buffered text may only reach the disk in fclose, so success is reported after it has
        // returned 0.
        if (fclose(out) == 0) output_long_text("L-system written to file `" + name + "'\n");
        return;
    }
    output_it("axiom: %s\n", axiom);
    if (as_script) {
        output_it("delta = %f\n", delta);
        output_it("alpha = %f\n", alpha);
    }
    for (int k = 0; k < 102; k++)
        if (rules[k]) print_formatted("rule: %c --> %s\n", '!' + k, rules[k]);
}

void LsystemsLegacy::lsystem(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    const char* w1 = words[1];
    // Comes before the words below, so `lsys a` shows the rule for a and is not tried as a word. A
    // single digit is left for the count form.
    if (npar >= 1 && strlen(w1) == 1 && !isdigit(static_cast<unsigned char>(w1[0]))) {
        const char c = w1[0];
        if (!rule_character(c)) {
            char text[2] = {c, 0};
            complain("!alarming value of `%s' seen for production LHS", text);
            return;
        }
        // Without a second argument the rule is only shown.
        if (npar >= 2) allocate_string(&rule_of(c), words[2]);
        if (rule_of(c)) print_formatted("rule: %c --> %s\n", c, rule_of(c));
        return;
    }
    if (npar >= 1 && scom(w1, "axiom")) {
        if (npar >= 2) allocate_string(&axiom, words[2]);
        if (axiom) output_it("axiom: %s\n", axiom);
        else output_it("no axiom set\n");
    } else if (npar >= 1 && scom(w1, "delta")) {
        if (npar >= 2) delta = reals[1];
        output_it("delta = %f\n", delta);
    } else if ((npar == 1 || npar == 2) && strlen(w1) >= 2 && scom(w1, "twopass")) {
        if (npar == 2) two_pass = scom(words[2], "on");
        output_it(two_pass ? "twopass is on\n" : "twopass is off\n");
    } else if (npar >= 1 && scom(w1, "alpha")) {
        if (npar >= 2) alpha = reals[1];
        output_it("alpha = %f\n", alpha);
    } else if (npar >= 1 && (scom(w1, "save") || scom(w1, "rules"))) {
        // The first letter selects the form: `save` writes a script, `rules` the bare list.
        show_lsystem(npar >= 2 ? words[2] : "lsys.nds", true, w1[0] != 'r');
    } else if (npar >= 1 && scom(w1, "init")) {
        lsystem_init();
    } else if (npar >= 1 && scom(w1, "anewsud")) {
        run("construct lsys 8 " + std::to_string(lsys_caller_token) + " " + std::to_string(ints[1]));
    } else if (npar == 0) {
        show_lsystem(nullptr, false, true);
    } else if (npar == 1 && strlen(w1) >= 2 && (w1[0] == '-' || w1[0] == '+')) {
        // atoi keeps the sign, so after a run with 5 `lsys -2` gives 3. That count goes back
        // through the decoder as `lsys 3`, which also updates last_count.
        const int count = atoi(w1) + last_count;
        if (count < 0) {
            complain("!increment would lead to negative number (%d), which would be distressing", count);
            return;
        }
        run("lsys " + std::to_string(count));
    } else if (npar == 1) {
        // atoi would turn a mistyped word into 0, so anything but digits is refused first.
        for (const char* p = w1; *p; p++)
            if (!isdigit(static_cast<unsigned char>(*p))) {
                complain("!Incorrect (and alarming) usage of command!");
                return;
            }
        if (!axiom) {
            complain("!no axiom set");
            return;
        }
        const int count = atoi(w1);
        // With two_pass on, the length check is not run and its message is not printed.
        const bool two = two_pass || should_be_twopass();
        // Bit 0 asks for two passes and bit 1 for debugging, so both together give 3.
        const int flags = (par_debug_mode ? 2 : 0) + (two ? 1 : 0);
        char head[200];
        snprintf(head, sizeof head, "construct lsys %d %d %d %f %f ", flags, lsys_caller_token, count, delta, alpha);
        last_count = count;
        std::string line = head;
        // In one pass the axiom is followed by pairs of letter and rule: axiom F with the rule F+F
        // for F appends `F F F+F`. In two passes the line ends after alpha.
        if (!two) {
            line += axiom;
            for (int k = 0; k < 102; k++)
                if (rules[k]) line += std::string(" ") + static_cast<char>('!' + k) + " " + rules[k];
        }
        run(line);
    } else {
        complain("!Incorrect (and alarming) usage of command!");
    }
}

int LsystemsLegacy::load_NEWS_knot(char[][command_word_size], const char* file, int) {
    FILE* in = nullptr;
    write_found_file_into_comment = 1;
    if (!open_file(file, "rb", &in) || !in) return 0;
    // The file is opened only to find it; the constructor gets the path and reads it itself.
    fclose(in);
    // open_file has left the found path in comment, as requested by the flag above. It is copied
    // before the commands below run, since they could change comment.
    const std::string path = comment;
    run("construct lsys 4 " + std::to_string(lsys_caller_token) + " " + path);
    run("centre");
    run("translate to lattice");
    return 1;
}
