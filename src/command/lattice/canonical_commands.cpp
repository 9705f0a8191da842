// canonical_commands.cpp — `load canonical`: the canonical NEWSUD code of the current knot. The knot is
// drawn as cylinders and beads and kept, and put back after each frame, through the store's own lines.
#include "command/lattice/canonical_commands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/strings.h"
#include "lattice/canonical.h"
#include "model/arrays.h"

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
    // the drawing mode is set by the view's command; without it the search does not start
    if (commandDispatch::callbacks.find("mode") == commandDispatch::callbacks.end()) {
        complain("!canonical forms need the `mode' command, which is not built yet");
        return;
    }
    run_line("mode cb");
    // the knot is kept, and put back, through the store's own load and save lines
    run_line("save -canonical");
    const int beads = number_of_beads;
    std::vector<std::string> codes;
    for (int t = 0; t < canonical_frames; t++) {
        run_line("load -canonical");
        collect_frame_codes(t, beads, codes);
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
