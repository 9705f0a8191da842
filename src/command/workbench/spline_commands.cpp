// spline_commands.cpp — `spline`: loads, lists, measures, deletes, colours and samples the B-splines.
#include "command/workbench/spline_commands.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "workbench/splines.h"

namespace {
// K and q are the highest valid indices of cp and knots, not their sizes, so both counts add 1: K
// = 3 is printed as 4 control points. The format ends in a comma without a newline because the
// closed or open word finishes the line.
void first_info_line(const Spline* s) {
    print_formatted("%s: deg %d, tMin %f, tMax %f, #cps %d, #knots %d, ", s->name.c_str(), s->degree, s->tMin,
                    s->tMax, s->K + 1, s->q + 1);
    output_it(s->closed ? "closed\n" : "open\n");
}

// Both loops include their upper bound, since K and q are last indices. A curve with K = 3 and q =
// 7 prints v [0] to v [3] and p [0] to p [7].
void info(const Spline* s) {
    first_info_line(s);
    for (int i = 0; i <= s->K; i++) print_formatted("v [%d] = %f, %f, %f\n", i, s->cp[i][0], s->cp[i][1], s->cp[i][2]);
    for (int i = 0; i <= s->q; i++) print_formatted("p [%d] = %f\n", i, s->knots[i]);
    print_formatted("length = %f\n", spline_length(s));
}

// the values of the loader's hidden sub-commands; words beginning with a backslash are skipped
std::vector<double> values_of(char words[][command_word_size], int N) {
    std::vector<double> v;
    // Word 1 is the sub-command itself, so the values start at word 2, and N is the index of the
    // last word. A word that is not a number still adds an entry, because atof gives 0 for it.
    for (int k = 2; k <= N; k++)
        if (words[k][0] != '\\') v.push_back(atof(words[k]));
    return v;
}

void sample(const int* ints, int N, bool even) {
    // words counts the arguments from 1 but ints counts them from 0: in `spline eval 50` the count
    // is words[2] and ints[1]. Without a count, 200 is used.
    const int n = N >= 2 ? ints[1] : 200;
    if (n < 4) {
        complain("!too few beads");
        return;
    }
    // The count is checked before this line, so a refused count leaves the present beads alone. n
    // is already a copy, so nothing reads ints after the nested command has run.
    run_line("delete all");
    spline_sample(n, even);
}

// N includes the sub-command word, so 2 means exactly one colour name. Any other count prints the
// usage text and leaves rgb unchanged.
void colour(char words[][command_word_size], int N, double rgb[3], const char* usage) {
    if (N != 2) {
        output_it(usage);
        return;
    }
    // The lookup fills a local triple first, so a name that is not found changes neither the
    // stored colour nor par_dirty.
    double c[3];
    if (get_colour_by_name(words[2], c)) {
        for (int k = 0; k < 3; k++) rgb[k] = c[k];
        par_dirty = 1;
    }
}

void spline_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int N) {
    (void)reals;
    (void)types;
    // N counts the words after `spline`. With none there is no words[1] to compare, and the
    // command ends without a message.
    if (N < 1) return;
    const char* w = words[1];
    auto is = [&](const char* keyword) { return strcmp(w, keyword) == 0; };
    if (is("init")) {
        splineInit();
    } else if (is("delete")) {
        if (N < 2) {
            complain("!specify name of spline to delete");
            return;
        }
        Spline* s = spline_by_name(words[2]);
        if (!s) {
            complain("!no spline with name `%s' found", words[2]);
            return;
        }
        spline_delete(s);
        par_dirty = 1;
        // The name is taken from the command line because s must not be read once it has been
        // handed to spline_delete.
        print_formatted("spline `%s' deleted\n", words[2]);
    } else if (is("info")) {
        if (N < 2) {
            complain("!specify name of spline or -all for complete info");
        } else if (strcmp(words[2], "-all") == 0) {
            // `-all` is tested before the lookup by name, so it cannot be used to pick out a
            // single spline called that.
            for (const Spline* s = first_spline; s; s = s->next) info(s);
        } else if (const Spline* s = spline_by_name(words[2])) {
            info(s);
        } else
            complain("!no spline with name `%s' found", words[2]);
    } else if (is("list")) {
        for (const Spline* s = first_spline; s; s = s->next) first_info_line(s);
    } else if (is("eval")) {
        sample(ints, N, false);
    } else if (is("eqeval")) {
        sample(ints, N, true);
    } else if (is("centre") || is("center")) {
        // The setting changes only when an argument is present, and a nonzero integer value turns
        // it on. Without an argument the state is reported, followed by the command that would
        // flip it.
        if (N >= 2) spline_centring = ints[1] != 0;
        output_it("spline centering is turned ");
        output_it(spline_centring ? "on\n" : "off\n");
        if (N < 2) {
            output_it("use `");
            output_it(spline_centring ? "spline centre off" : "spline centre on");
            output_it("' to turn it ");
            output_it(spline_centring ? "off\n" : "on\n");
        }
    } else if (is("maxsize")) {
        // The limits 10 and 100000 are themselves accepted. A refused value returns before the
        // assignment, and a call without a value goes straight to the line that reports the
        // current maximum.
        if (N >= 2) {
            if (ints[1] < 10 || ints[1] > 100000) {
                complain("!absurd value of %d for maximum size", ints[1]);
                return;
            }
            spline_maxsize = ints[1];
        }
        print_formatted("maximum size of vertices, control points or knots set to %d\n", spline_maxsize);
    } else if (strncmp(w, "cpcol", 5) == 0) {
        // Five letters are compared, so `cpcolour` and `cpcolor` both arrive here; `scol` below
        // works the same way with four.
        colour(words, N, spline_cp_colour, "usage: spline cpcolour COLOUR-NAME\n");
    } else if (strncmp(w, "scol", 4) == 0) {
        colour(words, N, spline_colour, "usage: spline scolour COLOUR-NAME\n");
    } else if (is("-cp")) {
        for (const Spline* s = first_spline; s; s = s->next) {
            print_formatted("\nspline `%s', %d control points\n", s->name.c_str(), s->K + 1);
            for (int i = 0; i <= s->K; i++)
                print_formatted("%d: %f %f %f\n", i, s->cp[i][0], s->cp[i][1], s->cp[i][2]);
        }
    } else if (is("_p")) {
        spline_add_knots(values_of(words, N));
    } else if (is("_c")) {
        spline_add_curve(values_of(words, N));
    } else if (is("-k")) {
        for (const Spline* s = first_spline; s; s = s->next) {
            print_formatted("\nbspline `%s', %d knots, tMin = %f, tMax = %f\n", s->name.c_str(), s->q + 1, s->tMin,
                            s->tMax);
            for (int i = 0; i <= s->q; i++) print_formatted("%d: %f\n", i, s->knots[i]);
        }
    } else if (is("-v")) {
        // Vertices are listed from 1, as OBJ files number them, whereas the curv and parm tables
        // below are listed from 0.
        for (size_t i = 1; i < obj_vertices.size(); i++)
            print_formatted("v [%d] = (%f, %f, %f)\n", static_cast<int>(i), obj_vertices[i][0], obj_vertices[i][1],
                            obj_vertices[i][2]);
    } else if (is("-c")) {
        for (size_t i = 0; i < obj_curv.size(); i++) print_formatted("curv [%d] = %d\n", static_cast<int>(i), obj_curv[i]);
    } else if (is("-p")) {
        for (size_t i = 0; i < obj_parm.size(); i++) print_formatted("parm [%d] = %f\n", static_cast<int>(i), obj_parm[i]);
    } else if (is("load")) {
        if (N < 2) {
            output_it("usage: spline load BSPLINE-OBJ-FILE\n");
            output_it("       spline load BSPLINE-OBJ-FILE NAME\n");
            return;
        }
        // N - 1 is the number of words after `load`: 1 for a file alone, 2 for a file and a name.
        splineLoad(words[2], N >= 3 ? words[3] : "", N - 1);
    } else if (is("length")) {
        for (const Spline* s = first_spline; s; s = s->next) print_formatted("%s: %f\n", s->name.c_str(), spline_length(s));
    } else {
        complain("!unknown option `%s'", w);
    }
}
}  // namespace

void DISPATCH_spline() { commandDispatch::addCallback("spline", spline_handler); }
