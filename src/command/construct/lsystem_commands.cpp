// lsystem_commands.cpp — the `lsystem`, `news` and `turtle` commands.
#include "command/construct/lsystem_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/construct/lsystem_legacy_commands.h"
#include "command/decoder.h"
#include "construct/lsystem.h"
#include "construct/turtle.h"
#include "files/loading.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "model/arrays.h"

namespace {
// Produces a string from an L-system or reads one from a NEWSUD file, has a turtle draw it and
// copies the drawing into the current knot. The lsystem handler edits or runs the shared
// the_lsystem; produce_and_draw_lsystem and load_NEWSUD_knot are the two paths to a knot. While
// the legacy flag is set, both `lsystem` and `news` hand over to LsystemsLegacy. Centring and
// moving are done by command lines sent through run, which copies the text because the decoder
// takes a writable, zero-terminated buffer.
void run(const std::string& line) {
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    decode_line_nomemo(text.data());
}

void lsystem(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    const char* w1 = words[1];
    // `new` and `old` come ahead of the legacy branch; otherwise the legacy handler would receive
    // `new` and the flag could not be switched back here.
    if (npar >= 1 && strcmp(w1, "new") == 0) {
        use_legacy_lsystems(false);
        return;
    }
    if (npar >= 1 && strcmp(w1, "old") == 0) {
        use_legacy_lsystems(true);
        return;
    }
    if (legacy_lsystems) {
        LsystemsLegacy::lsystem(words, ints, reals, types, npar);
        return;
    }
    if (npar == 0 || strcmp(w1, "show") == 0) showLsystem(the_lsystem);
    else if (strcmp(w1, "init") == 0) the_lsystem = Lsystem();
    else if (strcmp(w1, "axiom") == 0) the_lsystem.axiom = words[2];
    else if (strcmp(w1, "delta") == 0) {
        // The value is argument 2, hence reals[1]; without it delta stays as it is.
        if (npar == 2) the_lsystem.delta = reals[1];
    } else if (strcmp(w1, "alpha") == 0) {
        if (npar == 2) the_lsystem.alpha = reals[1];
    } else if (strcmp(w1, "limit") == 0) {
        if (npar == 2) {
            // a negative limit would never stop a production
            if (ints[1] < 0) complain("!the size limit must not be negative");
            else the_lsystem.size_limit = ints[1];
        }
        output_it("size limit is %d\n", the_lsystem.size_limit);
    } else if (strcmp(w1, "produce") == 0) output_long_text(current_production + "\n");
    else if (strcmp(w1, "state") == 0)
        print_formatted("%f %f %f\n", last_turtle_state.position[0], last_turtle_state.position[1],
                        last_turtle_state.position[2]);
    else if (strlen(w1) == 1 && npar >= 2) {
        // A single character followed by more arguments defines a rule. checkASCII gives back the
        // offending character, or 0 when there is none.
        if (const char bad = checkASCII(words[2])) {
            char text[2] = {bad, 0};
            output_it("bad character `%s' seen\n", text);
            return;
        }
        std::string rule;
        // The pieces are joined without blanks, so `lsys F F + F` stores the rule F+F for F.
        for (int k = 2; k <= npar; k++) rule += words[k];
        the_lsystem.rules[w1[0]] = rule;
        showRule(w1[0], rule);
    } else if (npar == 1 && types[0] == PAR_WORD) {
        // A lone word becomes the axiom and is drawn with 0 rounds.
        the_lsystem.axiom = w1;
        produce_and_draw_lsystem(0);
    } else if (npar == 1 && types[0] == PAR_INT) {
        // The steps for a new knot run only when a drawing reached the current knot; after a
        // failed production they are skipped.
        if (produce_and_draw_lsystem(ints[0])) {
            postLoad();
            reset_stuff_for_new_knot();
        }
    } else complain("!incorrect usage of this command");
}

void newsud(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar >= 1) load_NEWSUD_knot(words, words[1], npar);
}

// `load` hands a file that begins with NEWSUD letters to the same reader as `news`
const bool newsud_loader_installed = (newsud_file_reader = [](const char* name) {
    // Imitates the array that the decoder fills for `news name`: the command in slot 0, the file
    // in slot 1.
    char words[2][command_word_size] = {"news", ""};
    // snprintf cuts a name that is too long for the slot and still ends it with a zero.
    snprintf(words[1], sizeof words[1], "%s", name);
    return load_NEWSUD_knot(words, words[1], 1);
}, true);

void turtle(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // Both spellings are taken; any other word is ignored without a message.
    if (npar < 1 || (strcmp(words[1], "centre") != 0 && strcmp(words[1], "center") != 0)) return;
    if (npar >= 2) {
        // Apart from `toggle`, the second argument is read as a number, where 0 means off.
        if (strcmp(words[2], "toggle") == 0) turtle_auto_centre = !turtle_auto_centre;
        else turtle_auto_centre = ints[1] != 0;
    }
    output_it(turtle_auto_centre ? "turtle auto-centring is on\n" : "turtle auto-centring is off\n");
}
}  // namespace

bool produce_and_draw_lsystem(int n) {
    bool ok = true;
    // ok turns false when the string outgrows the size limit. The early return then keeps
    // current_production, so `lsys produce` still shows the last production that fitted.
    const std::string s = the_lsystem.produce(n, &ok);
    if (!ok) {
        complain("!production exceeds size limit (%d)", the_lsystem.size_limit);
        return false;
    }
    current_production = s;
    if (s.size() < 30) output_long_text(s + "\n");
    output_it("production length is %d\n", static_cast<int>(s.size()));
    Turtle t;
    // The turtle's limits come from the capacity of the bead and component arrays, with ten beads
    // held back: room for 1000 beads allows 990 edges.
    t.maximum_edges = max_number_beads - 10;
    t.maximum_filaments = max_number_components;
    t.auto_centre = turtle_auto_centre;
    const Knot k = t.Draw(s, the_lsystem.alpha, the_lsystem.delta);
    bool drawn = false;
    // For an empty drawing k.name holds the message to show.
    if (k.numEdges() == 0 || k.numFilaments() == 0) {
        complain("!%s", k.name.c_str());
    } else if (k.copyToClassic()) {
        // Centring works on the current knot, so it has to wait until the copy has succeeded.
        if (t.auto_centre) run("centre");
        par_dirty = 1;
        const int e = k.numEdges(), f = k.numFilaments();
        print_formatted("%d edge%s in %d filament%s\n", e, e == 1 ? "" : "s", f, f == 1 ? "" : "s");
        drawn = true;
    }
    // Stored even when nothing was drawn, so `lsys state` reports where the latest turtle stopped.
    last_turtle_state = t.state;
    return drawn;
}

void use_legacy_lsystems(bool flag) {
    // The comparison needs the old flag, so it must come before the assignment at the end.
    if (legacy_lsystems == flag) output_it("already ");
    output_it("using ");
    output_it(flag ? "legacy" : "new");
    output_it(" L-systems\n");
    legacy_lsystems = flag;
}

int load_NEWSUD_knot(char words[][command_word_size], const char* file, int npar) {
    if (legacy_lsystems) return LsystemsLegacy::load_NEWS_knot(words, file, npar);
    FILE* in = nullptr;
    write_found_file_into_comment = 1;
    if (!open_file(file, "rb", &in) || !in) return 0;
    std::string line;
    auto read_line = [&]() {
        line.clear();
        // Reading stops at a newline or the end of the file, and carriage returns are dropped so
        // that they never reach the turtle. At the end of the file the line stays empty.
        for (int c; (c = fgetc(in)) != EOF && c != '\n';)
            if (c != '\r') line += static_cast<char>(c);
    };
    read_line();
    bool have_start = false;
    int start[3] = {0, 0, 0};
    // A blank in the first line marks it as a header. Exactly four pieces, as in `a 3 4 5`, set
    // the start to 3 4 5; with another count the header is only printed. Either way the letters
    // then come from the next line.
    if (line.find(' ') != std::string::npos) {
        output_long_text("found `" + line + "'\n");
        std::vector<std::string> pieces;
        size_t from = 0;
        // Each blank ends a piece, so two blanks in a row make an empty piece that counts towards
        // the four.
        for (size_t blank; (blank = line.find(' ', from)) != std::string::npos; from = blank + 1)
            pieces.push_back(line.substr(from, blank - from));
        pieces.push_back(line.substr(from));
        if (pieces.size() == 4) {
            for (int k = 0; k < 3; k++) start[k] = atoi(pieces[static_cast<size_t>(k + 1)].c_str());
            print_formatted("starting location set to %d %d %d\n", start[0], start[1], start[2]);
            have_start = true;
        }
        read_line();
    }
    fclose(in);
    Turtle t;
    const Knot k = t.Draw(line, 0.0, 0.0);
    if (par_verbose >= 2) output_long_text("knot configuration is `" + k.filamentConfiguration() + "'\n");
    k.copyToClassic();
    par_dirty = 1;
    // A start given in the header takes precedence over auto-centring. These commands act on the
    // current knot, so they follow copyToClassic.
    if (have_start) run("translate to " + std::to_string(start[0]) + " " + std::to_string(start[1]) + " " +
                        std::to_string(start[2]));
    else if (turtle_auto_centre) {
        run("centre");
        // Comes after centring so that the lattice has the last word on the position.
        run("translate to lattice");
    }
    postLoad();
    reset_stuff_for_new_knot();
    return 1;
}

void DISPATCH_lsystem() {
    commandDispatch::addCallback("lsystem,lsys", lsystem);
    commandDispatch::addCallback("news,newsud", newsud);
    commandDispatch::addCallback("turtle", turtle);
}
