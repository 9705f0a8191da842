// energy_commands.cpp — the commands energy and distance.
#include "command/dynamics/energy_commands.h"

#include <cstdio>
#include <cstring>

#include "dynamics/energy.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/print_formats.h"
#include "foundation/registry.h"
#include "invariants/acn.h"
#include "invariants/data_recording.h"
#include "invariants/geometry.h"

namespace {
// Prints one energy value and, while data recording is on, records it under the tag 'e'. The
// recorded value is the unrounded double, whatever precision energy_format prints. Text beyond 399
// characters is cut.
void report(double e) {
    char line[400];
    snprintf(line, sizeof line, energy_format, e);
    output_it(line);
    output_it("\n");
    if (recording_data) data_record('e', e);
}

// One selectable energy: other is a second accepted word or null, and select_model compares
// function to find the models that need extra set-up.
struct Model {
    const char* word;
    const char* other;
    double (*function)();
};
// The search stops at the first row whose word scom accepts, so row order decides when a typed
// word fits several rows.
const Model models[] = {
    {"MD", nullptr, MD_energy},
    {"MDnorm", nullptr, MD_energy_normalized},
    {"MDold", nullptr, MD_energy_old},
    {"MDhu", nullptr, MD_energy_hu},
    {"shortest", nullptr, shortest_distance_pseudo_energy},
    {"size", nullptr, size_pseudo_energy},
    {"nbeads", nullptr, nbeads_pseudo_energy},
    {"ncomps", nullptr, ncomps_pseudo_energy},
    {"symm", "se", symmetric_energy},
    {"dsymm", "dse", d_symmetric_energy},
    {"tsymm", "tse", test_symmetric_energy},
    {"maxmin", nullptr, max_min_energy},
    {"angle", nullptr, angle_energy},
    {"turn", nullptr, turn_energy},
    {"length", nullptr, length_energy},
    {"thickness", nullptr, thickness_energy},
    {"athickness", nullptr, knot_thickness},
    {"ithickness", nullptr, knot_thickness_inv},
    {"eek", nullptr, eek_energy},
    {"avxingnum", nullptr, exact_xing_number},
    {"cubic", nullptr, cubic_lattice_energy},
    {"angMD", nullptr, angle_MD_energy},
    {"lengthMD", nullptr, length_MD_energy},
};

// "model": false when the word names no energy
bool select_model(const char* name, int npar, const double* reals) {
    const Model* found = nullptr;
    for (const Model& m : models)
        if (scom(name, m.word) || (m.other && scom(name, m.other))) {
            found = &m;
            break;
        }
    // An unknown name returns before pfun_knot_energy is touched, so the previous model stays in
    // force and the caller prints no energy.
    if (!found) {
        complain("!Unknown energy model (choose from: MD MDnorm MDhu shortest thickness athickness ithickness size "
                 "symm maxmin nbeads ncomps angle turn length angMD lengthMD avxingnum eek cubic).");
        return false;
    }
    pfun_knot_energy = found->function;
    // Each selection of this model overwrites par_angle_bend, but the notice appears only the
    // first time in a run of the program.
    if (found->function == turn_energy) {
        static bool told = false;
        par_angle_bend = 180.0;
        if (!told) output_it("setting parameter `bangle' to 180.0\n");
        told = true;
    } else if (found->function == thickness_energy) {
        output_it("energy is total length / knot thickness\n");
    } else if (found->function == knot_thickness) {
        output_it("energy is absolute knot thickness\n");
    } else if (found->function == knot_thickness_inv) {
        output_it("energy is 1.0 / absolute knot thickness\n");
    } else if (found->function == angle_MD_energy || found->function == length_MD_energy) {
        // npar also counts "model" and the name, so npar - 2 coefficients were typed, capped at 4,
        // and the first is reals[2]. For "energy model angMD 1 0 2", npar is 5: the count is 3,
        // the values are 1, 0 and 2, and the fourth is passed as 0.0.
        set_energy_pars(npar >= 6 ? 4 : npar - 2, npar >= 3 ? reals[2] : 0.0, npar >= 4 ? reals[3] : 0.0,
                        npar >= 5 ? reals[4] : 0.0, npar >= 6 ? reals[5] : 0.0);
        char line[200];
        snprintf(line, sizeof line,
                 found->function == angle_MD_energy
                     ? "E = (%f) * E_a ^2 + (%f) * E_MD ^2 + (%f) * E_a + (%f) * E_MD\n"
                     : "E = (%f) * E_L ^2 + (%f) * E_MD ^2 + (%f) * E_L + (%f) * E_MD\n",
                 energy_par0, energy_par1, energy_par2, energy_par3);
        output_it(line);
    }
    return true;
}

// `energy`: print, model NAME [coefficients], format F, -TeX, or the current energy
void compute_knot_energy(const char* word1, const char* word2, int npar, const double* reals) {
    // The first matching word wins. With no argument, or a word that fits no branch, the last
    // branch prints the current energy without a complaint.
    if (npar >= 1 && scom(word1, "print")) {
        report(pfun_knot_energy());
    } else if (npar >= 1 && scom(word1, "model")) {
        // The new function is installed before report runs, so the value printed already belongs
        // to the new model.
        if (select_model(npar >= 2 ? word2 : "", npar, reals)) report(pfun_knot_energy());
    } else if (npar >= 1 && scom(word1, "format")) {
        if (npar >= 2) {
            // report later hands this word to snprintf as the format with a single double. A
            // further conversion, or one of another type such as %d, would read an argument that
            // does not match, so a refused word leaves the old format in place.
            if (single_bounded_conversion(word2, "eEfFgG", true)) {
                snprintf(energy_format, sizeof energy_format, "%s", word2);
            } else {
                char message[400];
                snprintf(message, sizeof message,
                         "!energy format `%s' must hold exactly one real conversion such as %%f", word2);
                complain(message);
            }
        }
        // Reached with or without a new format, so "energy format" alone shows the current one.
        output_it("energy format string set to >%s<\n", energy_format);
    } else if (npar >= 1 && scom(word1, "-TeX")) {
        // Evaluated once for both uses: 73.26 is printed as 73.3 but recorded as 73.26.
        const double e = pfun_knot_energy();
        char line[100];
        snprintf(line, sizeof line, "E_{MD} = %.1f", e);
        output_it(line);
        output_it("\n");
        if (recording_data) data_record('e', e);
    } else {
        report(pfun_knot_energy());
    }
}

// `distance`: the shortest distance between cylinders, or with a word between those of different components
void find_shortest_distance(int npar) {
    char line[200];
    if (npar < 1) {
        // The search finishes before the cylinder numbers are read from their globals; as an
        // argument of snprintf its order against those reads would be unspecified.
        const double d = shortest_distance();
        snprintf(line, sizeof line, "minimum distance is %f between cylinder %d and cylinder %d\n", d,
                 shortest_dist_cyl1, shortest_dist_cyl2);
        output_it(line);
        return;
    }
    // Any argument selects this search, since the word itself is not examined.
    const double d = shortest_distance_between_components();
    snprintf(line, sizeof line, "minimum distance is %f between cylinder %d and cylinder %d (different components)\n",
             d, shortest_dist_cyl1, shortest_dist_cyl2);
    output_it(line);
}

// Word 0 is the command word, so the arguments start at words[1], whereas their real values start
// at reals[0].
void energy_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    compute_knot_energy(words[1], words[2], npar, reals);
}
void distance_command(char[][command_word_size], int*, double*, unsigned char*, int npar) {
    find_shortest_distance(npar);
}
}  // namespace

// The handlers are local to this source, so lines reach them only through these registrations,
// which must be made before either command is used.
void DISPATCH_energy() {
    commandDispatch::addCallback("energy", energy_command);
    commandDispatch::addCallback("distance,dist", distance_command);
}
