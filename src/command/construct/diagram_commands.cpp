// diagram_commands.cpp — the `diagram` command.
#include "command/construct/diagram_commands.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/strings.h"
#include "foundation/version.h"
#include "invariants/crossings.h"
#include "model/arrays.h"
#include "scripting/lua_capture.h"

// Builds a knot from a Dowker code by writing command lines and feeding them back to the decoder.
// A letter code, or "." for the loaded knot, is first turned into a numeric `diagram` line, which
// re-enters the handler and is then sent on as a `construct` line. The settings words refine,
// relax and align change the three globals here, which are packed into that line and keep their
// values between commands.
int diagram_refine_level = 2;
bool diagram_relax = false;
bool diagram_align = false;

namespace {
// the token the diagram constructor expects as its first number
constexpr int diagram_caller_token = 31415;
// Set once the credit has been printed; while par_verbose is zero it stays false, so the text
// appears at the first later call that is not silent.
bool credit_shown = false;

// decode_line takes a writable buffer, so the string is copied into one with its own terminator.
void run_command_line(const std::string& line) {
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    decode_line(text.data());
}

void show_usage() {
    output_it("Usage: diagram DOWKER_CODE\n");
    output_it("       for example one of\n");
    output_it("       diagram 4 6 2\n");
    output_it("       diagram bca\n");
    output_it("       for the trefoil\n");
    output_it("       or\n");
    output_it("       diagram .\n");
    output_it("       to use the currently loaded knot\n");
}

// the numeric form: the constructor's line with the code words as typed
void construct_from_code(char words[][command_word_size], int npar) {
    // The flags travel as one number, relax counting 1 and align 2, so both on gives 3. After the
    // flags come the refinement level and then the code words; this order is part of the line's
    // format.
    std::string line = "construct diagram-" + std::string(cpuType) + " " + std::to_string(diagram_caller_token) + " " +
                       std::to_string((diagram_relax ? 1 : 0) + 2 * (diagram_align ? 1 : 0)) + " " +
                       std::to_string(diagram_refine_level);
    for (int k = 1; k <= npar; k++) line += std::string(" ") + words[k];
    if (par_debug_mode) {
        printf("comment: >>> %s <<<\n", line.c_str());
        fflush(stdout);
    }
    // show_dt is forced on just while the line runs, then gets back the user's setting.
    const bool shown = show_dt;
    show_dt = true;
    run_command_line(line);
    show_dt = shown;
}
}  // namespace

// Each letter stands for an even number by its place in the alphabet, and a capital makes it
// negative: bca becomes 4 6 2, and bCa becomes 4 -6 2. With "." the numbers come from the output
// of the `dowker` command instead.
void decodeAlphabeticalDT(const char* text) {
    std::vector<std::string> code;
    if (strcmp(text, ".") == 0) {
        // Must come before the closed test, which reads links[0].
        if (number_of_components == 0) {
            complain("!nothing loaded");
            return;
        }
        if (number_of_components >= 2) {
            complain("!only works for proper knots");
            return;
        }
        if (!links[0].closed) {
            complain("!component must be closed");
            return;
        }
        // The captured code has to be numeric, so letter output is switched off for the call and
        // restored afterwards.
        const bool letters = alphabetic_dt;
        alphabetic_dt = false;
        const std::string line = lua_captureND_internal("dowker");
        alphabetic_dt = letters;
        code = explode(" ", line, true);
    } else {
        if (strlen(text) < 3) {
            complain("DT code `%s' is too short", text);
            return;
        }
        for (const char* p = text; *p; p++) {
            // The cast matters because tolower is undefined for negative values, which a plain
            // char can hold.
            const int lower = tolower(static_cast<unsigned char>(*p));
            if (lower < 'a' || lower > 'z') {
                char c[2] = {*p, 0};
                complain("!bad value of `%s' in DT code", c);
                return;
            }
            const int v = 2 * (lower - 'a' + 1);
            code.push_back(std::to_string(isupper(static_cast<unsigned char>(*p)) ? -v : v));
        }
    }
    std::string line = "diagram";
    for (const std::string& w : code) line += " " + w;
    if (par_verbose >= 2) output_long_text(line + "\n");
    // Does not loop back here for a letter code: it has at least three letters, so the new line
    // has at least three arguments and the handler takes the numeric branch.
    run_command_line(line);
}

void diagram(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    if (par_verbose && !credit_shown) {
        credit_shown = true;
        output_it("Diagrams from Dowker codes are drawn by the outside diagram constructor:\n");
        output_it("  the code's plane graph is embedded with a planarity test,\n");
        output_it("  drawn with straight lines, and its strands lifted at the crossings\n");
        output_it("  (Boost Graph Library).\n");
    }
    if (npar == 0) {
        show_usage();
        return;
    }
    if (strcmp(words[1], "refine") == 0) {
        if (npar == 2) {
            // A level below 2 leaves the old one in place, and the line printed next shows
            // whichever value holds.
            if (ints[1] < 2) complain("!Absurd value for refinement, ignoring request...");
            else diagram_refine_level = ints[1];
        }
        output_it("refine level set to %d\n", diagram_refine_level);
        return;
    }
    if (strcmp(words[1], "relax") == 0) {
        if (npar == 2) diagram_relax = ints[1] != 0;
        output_it(diagram_relax ? "relaxing on\n" : "relaxing off\n");
        return;
    }
    if (strcmp(words[1], "align") == 0) {
        if (npar == 2) diagram_align = ints[1] != 0;
        output_it(diagram_align ? "aligning on\n" : "aligning off\n");
        return;
    }
    // A single integer is not a letter code and goes on to the numeric form; "." is compared by
    // itself, so its type code does not matter.
    if (npar == 1 && (types[0] == PAR_WORD || strcmp(words[1], ".") == 0)) {
        decodeAlphabeticalDT(words[1]);
        return;
    }
    construct_from_code(words, npar);
}

void DISPATCH_diagram() { commandDispatch::addCallback("diagram,diag", diagram); }
