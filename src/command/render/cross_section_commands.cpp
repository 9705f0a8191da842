// cross_section_commands.cpp — the `xsection` command: init, install, print, list, use, get.
#include "command/render/cross_section_commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/component_selection.h"
#include "render/cross_sections.h"

namespace {
// Installs, shows and assigns named cross-section shapes. xsection picks the option from the first
// word and passes the line to a helper or straight to the shape table. install_from_knot makes a
// shape from the beads of the current knot, print_shape reads one back, and give_to_component
// writes a shape name into a component's link record. Names about to be stored go through
// name_too_long first, which complains itself and returns true when the caller must stop.
bool name_too_long(const char* name) {
    if (strlen(name) <= static_cast<size_t>(xsect_name_limit)) return false;
    snprintf(output_buffer, sizeof output_buffer, "!name `%s' longer than maximum length allowed (%d)", name,
             xsect_name_limit);
    complain(output_buffer);
    return true;
}

// Needs a knot of one closed component with 3 to max_par_nseg beads. The numbers after the name
// are bead indices, three to a triangle, and may be left out. Everything is checked before
// xsectInstall is called, so a refused line installs nothing.
void install_from_knot(char words[][command_word_size], const int* ints, int npar) {
    if (number_of_beads <= 2) return complain("!too few beads");
    if (number_of_beads > max_par_nseg) return complain("!too many beads");
    // Has to come before the next test, which reads links[0].
    if (number_of_components != 1) return complain("!must have one component");
    if (!links[0].closed) return complain("!component must be closed");
    char name[command_word_size];
    if (npar >= 2) snprintf(name, sizeof name, "%s", words[2]);
    else snprintf(name, sizeof name, "%s", xsectAutomaticName().c_str());
    if (name_too_long(name)) return;
    // npar also counts the option word and the name: `xsect install NAME 0 1 2 0 2 3' has npar 8,
    // which leaves 6 indices or two triangles.
    const int indices = npar >= 2 ? npar - 2 : 0;
    if (indices % 3 != 0) return complain("!number of indices must be a multiple of three");
    std::vector<int> triangles;
    for (int k = 0; k < indices; k++) {
        // The first index is words[3], whose number is ints[2].
        const int v = ints[k + 2];
        if (v < 0 || v >= number_of_beads) {
            complain("!illegal value of %d for index, must be from 0 to %d\n", v, number_of_beads - 1);
            return;
        }
        triangles.push_back(v);
    }
    std::vector<Nodarium::Point> points;
    points.reserve(static_cast<size_t>(number_of_beads));
    // The points keep the bead order, so a bead index in triangles is also the index of its point.
    for (int b = 0; b < number_of_beads; b++) points.emplace_back(location[b]);
    xsectInstall(name, points, triangles);
}

void print_shape(const char* name) {
    bool found = false;
    std::vector<int> triangles;
    const std::vector<Nodarium::Point> points = xsectGet(name, &triangles, &found);
    if (!found) return complain("!xsect `%s' not found\n", name);
    for (size_t i = 0; i < points.size(); i++) {
        snprintf(output_buffer, sizeof output_buffer, "%d: %f %f %f\n", static_cast<int>(i), points[i].x,
                 points[i].y, points[i].z);
        output_it(output_buffer);
    }
    if (triangles.empty()) return;
    output_it("triangle info: ");
    for (int v : triangles) output_it(" %d", v);
    output_it("\n");
}

void give_to_component(char words[][command_word_size], const int* ints, const unsigned char* types, int npar) {
    if (npar < 3) {
        output_it("Usage: xsect use XSECT_NAME COMPONENT\n");
        output_it("       COMPONENT can be the name or the number\n");
        return;
    }
    if (name_too_long(words[2])) return;
    int c = ints[2];
    // A number is used as decoded in ints[2]; only a word is looked up as a component name.
    if (types[2] == PAR_WORD) {
        // a reserved word such as "all" names no single component
        if (component_by_name(words[3], &c) == 0) return;
    }
    // Guards the links access below for numbers and looked-up names alike.
    if (c < 0 || c >= number_of_components) return complain("!bad value of %d for component number", c);
    // The component keeps the name of the shape, not its points.
    snprintf(links[c].xsect, sizeof links[c].xsect, "%s", words[2]);
    par_dirty = 1;
}
}  // namespace

void xsection(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // With no argument the option is an empty string, so words[1] isn't read.
    const char* option = npar >= 1 ? words[1] : "";
    if (scom(option, "init")) xsectInit();
    else if (scom(option, "install")) install_from_knot(words, ints, npar);
    else if (scom(option, "print")) print_shape(words[2]);
    else if (scom(option, "list")) xsectList();
    else if (scom(option, "use")) give_to_component(words, ints, types, npar);
    else if (scom(option, "get")) {
        if (npar < 2) output_it("Usage: xsect get XSECT_NAME\n");
        else xsectCopyToArena(words[2]);
    } else {
        complain("!unknown option `%s', use one of: init install list use get", option);
    }
}

void DISPATCH_xsection() { commandDispatch::addCallback("xsection,xsect", xsection); }
