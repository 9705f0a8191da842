// component_colours.cpp — the per-component radii's reset and the colour chart.
#include "render/component_colours.h"

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "foundation/colours.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/strings.h"
#include "model/arrays.h"
#include "render/materials.h"

void reset_component_radii() { multi_cylinder_radius = 0; }

namespace {
// runs a line the program composes itself; the decoder may write into the text
void run_line(const std::string& line) {
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    ::run_line(text.data());
}
}  // namespace

void showColours() {
    ensureColoursDatabase();
    run_line("delete all");
    run_line("new = false");
    run_line("select init");
    run_line("alias ~clickOnColour nop");
    const bool chatty = par_debug_mode || par_verbose >= 4;
    int i = 0;
    // copied: the lines run below may replace the database
    const std::vector<std::string> names = colourNameList;
    for (const std::string& N : names) {
        const NamedColour entry = colourByKey[lowerCase(N)];
        const int R = entry.r, G = entry.g, B = entry.b;
        if (chatty) printf("%s ", N.c_str());
        run_line("block colour " + N);
        char position[120];
        snprintf(position, sizeof position, "%f %f %f", R / 255.0 * 20 - 10, G / 255.0 * 20 - 10,
                 B / 255.0 * 20 - 10);
        run_line("block create " + N + " at " + position + " size  .4 .4 .4 \n");
        run_line("unknot 3 .1");
        run_line(std::string("translate ") + position + " last");
        const std::string label = N + " " + std::to_string(R) + " " + std::to_string(G) + " " + std::to_string(B);
        output_long_text(label + "\n");
        const std::string action = "select action " + std::to_string(i) + " \"" + label + "\" \"~clickOnColour " +
                                   std::to_string(R) + " " + std::to_string(G) + " " + std::to_string(B) + " " + N +
                                   "\"";
        output_long_text(action + "\n");
        run_line(action);
        i++;
    }
    if (chatty) printf("\n");
    run_line("select on");
    run_line("sradius = 0.1");
    run_line("txt on");
    run_line("mode s");
}

void reset_multi_cylinder_radius() {
    multi_cylinder_radius = 0;
}
