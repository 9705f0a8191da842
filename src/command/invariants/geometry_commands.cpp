// geometry_commands.cpp — the measuring commands.
#include "command/invariants/geometry_commands.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "command/invariants/acn_commands.h"
#include "command/invariants/bridges_commands.h"
#include "command/invariants/extents_commands.h"
#include "dynamics/energy.h"
#include "model/knot_metadata.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "invariants/data_recording.h"
#include "invariants/geometry.h"
#include "model/arrays.h"

namespace {
// whether the angle toggles' reset is registered
bool angle_reset_registered = false;

// The flag tells whether ints[0] was really given, since its value alone cannot show that.
void length_command(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    compute_length_along_curves(ints[0], npar >= 1);
}

// Either changes settings or measures: one word among the arguments is enough to make the call a
// settings change, while `angle` or `angle 2` computes.
void angle_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // The reset is registered on first use, and the flag keeps later calls from registering it
    // again.
    if (!angle_reset_registered) {
        CommonUtilities::addResetCallback(angleReset, "angle");
        angle_reset_registered = true;
    }
    bool any_word = false;
    for (int k = 0; k < npar; k++) {
        // Numbers are passed over here. types[k] describes words[k + 1], because `words` runs one
        // place ahead.
        if (types[k] != PAR_WORD) continue;
        any_word = true;
        const char* w = words[k + 1];
        if (scom(w, "turning")) {
            turning_angle = !turning_angle;
            output_it(turning_angle ? "computing turning angle\n" : "computing internal angle\n");
        } else if (scom(w, "short")) {
            short_angle_form = !short_angle_form;
            output_it(short_angle_form ? "using short form\n" : "using long form\n");
        } else {
            // The loop carries on after an unknown word, so valid words behind it still toggle
            // their setting.
            complain("!unknown option `%s'", w);
        }
    }
    if (any_word) return;
    compute_angle_along_curves(ints[0], npar >= 1);
}

void thickness_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    const char* word = words[1];
    char line[400];
    if (strcmp(word, "setcyl") == 0) {
        // Half the thickness becomes the radius, so a thickness of 0.8 gives cylinders of radius
        // 0.4. par_dirty is raised because a parameter was changed outside the usual setting
        // command.
        par_radius_cylinder = knot_thickness() / 2;
        par_dirty = 1;
        return;
    }
    if (strcmp(word, "full") == 0) {
        // The search has to run before last_thickness_pair, which hands back what the latest
        // search found. The returned value is not needed here.
        knot_thickness();
        const ThicknessPair p = last_thickness_pair();
        snprintf(line, sizeof line, "%f %d %d %f %f %f %f %f %f\n", p.distance, p.beads[0], p.beads[1], p.points[0][0],
                 p.points[0][1], p.points[0][2], p.points[1][0], p.points[1][1], p.points[1][2]);
        output_it(line);
        return;
    }
    // Both searches leave their result in the same place, so the report and the recording below
    // serve either one. `setcyl` and `full` have returned by now and record nothing.
    const bool alt = strcmp(word, "alt") == 0;
    if (alt) {
        knot_thickness_alt();
        output_it("alt ");
    } else {
        knot_thickness();
    }
    const ThicknessPair p = last_thickness_pair();
    snprintf(line, sizeof line, "thickness = %f (from %d to %d)\n", p.distance, p.beads[0], p.beads[1]);
    output_it(line);
    if (recording_data) data_record('t', p.distance);
}

void old_thickness_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    if (number_of_components != 1) {
        complain("!Only implemented for one component knots.");
        return;
    }
    // links[0] may be read because the test above has left exactly one component.
    if (!links[0].closed) {
        complain("!Not implemented for open knots.");
        return;
    }
    old_knot_thickness_search();
    const ThicknessPair p = last_thickness_pair();
    // The ratio printed below is length over thickness: a length of 30 with a thickness of 1.5
    // gives 20.
    const double L = compute_length_along_curve(0, 0, nullptr, nullptr, nullptr);
    char line[300];
    snprintf(line, sizeof line, "Thickness = %f from %d to %d, length = %f, ratio = %f\n", p.distance, p.beads[0],
             p.beads[1], L, L / p.distance);
    output_it(line);
}

void ted_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    output_it("%f\n", total_edge_distance());
    // The global `ted` is read after total_edge_distance has been called in the line above, so the
    // two statements must keep this order.
    if (recording_data) data_record('=', ted);
}

void eqmeasure_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    // The measure is defined for suitable links alone, so the check comes before any distance is
    // computed.
    if (!millett_rawdon_applies()) return;
    const EquilateralMeasure m = millett_rawdon_measure(shortest_distance());
    char line[300];
    snprintf(line, sizeof line, "%g %g  ratio is %f log(ratio) is %.2f ", m.deviation, m.bound, m.ratio, log10(m.ratio));
    output_it(line);
    // The verdict uses the ratio itself, not its logarithm: 10 prints log 1.00 and OK, 1.05 prints
    // log 0.02 and bad.
    output_it(m.ratio > 1.1 ? "OK " : "bad ");
    // A std::string must not be built from a null pointer, so the name is left out when no file
    // has been loaded.
    if (last_file_loaded) output_it(std::string(last_file_loaded));
    output_it("\n");
    if (recording_data) data_record('q', log10(m.ratio));
}

void sunny_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    // Without an argument 0.2 is used, as reals[0] has no given value then.
    make_sunny_collapsable(npar >= 1 ? reals[0] : 0.2);
}

void hausdorff(char[][command_word_size], int*, double*, unsigned char*, int) { compute_Hausdorff_distance(); }
}  // namespace

void DISPATCH_calc() { commandDispatch::addCallback("hausdorff", hausdorff); }

// Brings together the handlers of this file and those declared in the extents, crossing-number and
// bridge-number headers. Names joined by a comma, as in `length,leng`, share one handler.
void DISPATCH_geometry() {
    commandDispatch::addCallback("cofm", cofm);
    commandDispatch::addCallback("rog", radius_of_gyration);
    commandDispatch::addCallback("acn", compute_average_crossing_number);
    commandDispatch::addCallback("xing", xing);
    commandDispatch::addCallback("clacn", cublicLatticeACN);
    commandDispatch::addCallback("abn", compute_average_bridge_number);
    commandDispatch::addCallback("length,leng", length_command);
    commandDispatch::addCallback("angle", angle_command);
    commandDispatch::addCallback("thickness,thick", thickness_command);
    commandDispatch::addCallback("othickness", old_thickness_command);
    commandDispatch::addCallback("ted", ted_command);
    commandDispatch::addCallback("eqmeasure", eqmeasure_command);
    commandDispatch::addCallback("sunny", sunny_command);
}
