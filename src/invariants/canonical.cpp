// canonical.cpp — the canonical lattice code, found by turning the knot through every frame with the
// command language's own commands and keeping the least NEWSUD code.
#include "invariants/canonical.h"

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "files/saving.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/strings.h"
#include "model/arrays.h"

namespace {


// the code of the knot as it stands, when it is a lattice knot; a knot off the lattice is expected in
// most frames of a knot that is not a lattice knot at all, so the code's own complaints stay quiet
void collect_code(std::vector<std::string>& codes) {
    const int silent = par_silent;
    par_silent = 1;
    bool ok = false;
    std::string code = NEWSUD(ok);
    par_silent = silent;
    if (ok) codes.push_back(std::move(code));
}

// "shift 1" once per bead, a code after each
void shifts_with_codes(int beads, std::vector<std::string>& codes) {
    for (int b = 0; b < beads; b++) {
        run_line("shift 1");
        collect_code(codes);
    }
}

}  // namespace

void find_canonical(const char* word_given) {
    // kept apart: the lines run below rewrite the decoded words the caller's word lives in
    const std::string word = word_given ? word_given : "";
    if (number_of_components < 1) {
        output_it("nothing loaded\n");
        return;
    }
    if (number_of_components > 1) {
        output_it("only implemented for prime knots\n");
        return;
    }
    // the frames are turned by the view's commands; without them no frame could be visited
    std::string missing;
    for (const char* needed : {"mode", "project"})
        if (commandDispatch::callbacks.find(needed) == commandDispatch::callbacks.end())
            missing += std::string(missing.empty() ? "`" : "' and `") + needed;
    if (!missing.empty()) {
        const bool both = missing.find(" and ") != std::string::npos;
        const std::string text = "!canonical forms need the " + missing + (both ? "' commands, which are" : "' command, which is") +
                                 " not built yet";
        complain(text.c_str());
        return;
    }
    run_line("mode cb");
    run_line("save -canonical");
    const int beads = number_of_beads;
    std::vector<std::string> codes;
    for (int t = 0; t < 6; t++) {
        run_line("load -canonical");
        char line[40];
        snprintf(line, sizeof line, "project triad %d", t);
        run_line(line);
        for (int q = 0; q < 4; q++) {
            run_line("about z 90");
            run_line("revbeads");
            shifts_with_codes(beads, codes);
            run_line("revbeads");
            shifts_with_codes(beads, codes);
        }
    }
    if (codes.empty()) {
        run_line("load -canonical");
        complain("!not a lattice knot");
        return;
    }
    sort_lexicographically(codes);
    if (par_debug_mode) {
        printf("\nsorted:\n");
        for (const std::string& c : codes) printf("%s ", c.c_str());
        printf("\n%zu\n", codes.size());
        fflush(stdout);
    }
    output_long_text(codes.front() + "\n");
    if (word == "load") {
        output_it("would really like to load this, but can't (yet)\n");
        return;
    }
    run_line("load -canonical");
}

void sdfsd() {
    std::vector<std::string> words = {"zoik", "pig", "cat", "moon", "apple", "banana", "kiwi", "orange"};
    sort_lexicographically(words);
    printf("\n\n");
    for (const std::string& w : words) printf("%s ", w.c_str());
    printf("\n");
    fflush(stdout);
}
