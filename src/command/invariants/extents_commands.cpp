// extents_commands.cpp — the extent commands.
#include "command/invariants/extents_commands.h"

#include <cmath>
#include <cstdio>

#include "construct/transform.h"
#include "foundation/console.h"
#include "foundation/vectors.h"
#include "invariants/data_recording.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"

// Prints the centre and principal axes of the link, its radii of gyration and its rms distance,
// working on the global bead and component data. The axes are derived from the centre, so that is
// found first.
void cofm(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    double max[3], min[3], centre[3];
    find_link_extent2(max, min, centre, nullptr);
    double first[3] = {0, 0, 0}, second[3] = {0, 0, 0}, third[3];
    // With no beads the last index would be -1, so the call is skipped and all three axes print as
    // zero vectors.
    if (number_of_beads > 0) align_to_axes_aux(first, second, 0, number_of_beads - 1, centre);
    cross(third, first, second);

    // Five bytes hold four letters and the terminator, enough for `cwuv`; a longer argument is
    // cut.
    char letters[5] = "c";
    if (npar == 1) snprintf(letters, sizeof letters, "%s", words[1]);
    for (int k = 0; letters[k]; k++) {
        if (k > 0) output_it(" ");
        switch (letters[k]) {
            case 'c': output_it("", centre); break;
            case 'w': output_it("", first); break;
            case 'u': output_it("", second); break;
            case 'v': output_it("", third); break;
            default: break;
        }
    }
    output_it("\n");
}

void radius_of_gyration(char[][command_word_size], int*, double*, unsigned char*, int npar) {
    double sum = 0;
    for (int c = 0; c < number_of_components; c++) {
        // The single int argument selects the measuring overload, not this handler.
        const double r = radius_of_gyration(c);
        output_it("%f ", r);
        sum += r;
    }
    if (recording_data) data_record('g', sum);
    if (npar > 0) {
        centre_link("mass", nullptr, nullptr);
        double whole = 0;
        // ComputeRadGyr yields a squared radius, hence the root; centre_link has to run before it.
        if (number_of_beads > 0) whole = std::sqrt(ComputeRadGyr(location, number_of_beads));
        output_it("  whole knot: %f", whole);
    }
    output_it("\n");
}

void rmsdistance(char[][command_word_size], int*, double*, unsigned char*, int) { compute_rms_distance(); }
