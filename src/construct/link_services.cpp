// link_services.cpp — reflecting and fitting the whole knot.
#include "construct/link_services.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "construct/transform.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "invariants/linking.h"
#include "model/arrays.h"
#include "model/component_selection.h"

// Mirrors the knot or one component by working through a string of letters, and scales the whole
// knot to a wanted size. Each letter acts on the coordinates left by the one before, so their
// order matters; the undo snapshot is taken once, before the first. The fitting functions centre
// the knot, derive one factor from its extent and apply it to all coordinates or to a single one.
void reflect_link(const char* letters, int compnum, const char* compword, int npar) {
    if (number_of_components < 1) return;
    if (npar < 1) {
        complain("!needs more arguments");
        return;
    }
    int first_comp = 0, last_comp = number_of_components - 1;
    if (npar == 2) {
        const int c = component_number_by_name(compword, compnum);
        if (c < 0 || c >= number_of_components) return;
        first_comp = last_comp = c;
    }
    saveForUndo();
    const int b0 = links[first_comp].first, b1 = links[last_comp].last;
    // Stays zero until a 'g' sets it, so a 'G' without an earlier 'g' moves nothing.
    double middle[3] = {0, 0, 0};
    for (const char* p = letters; *p; p++) {
        switch (*p) {
            case 'x':
            case 'y':
            case 'z':
                for (int b = b0; b <= b1; b++) location[b][*p - 'x'] = -location[b][*p - 'x'];
                break;
            case 'r': {
                double n[3];
                random_unit_vector(n);
                if (par_verbose >= 4) {
                    snprintf(output_buffer, sizeof output_buffer, "reflection plane (%f, %f, %f)\n", n[0], n[1],
                             n[2]);
                    output_it(output_buffer);
                }
                for (int b = b0; b <= b1; b++) {
                    // Taking away twice the component along the unit normal n mirrors the bead in
                    // the plane through the origin: for n = (1, 0, 0), x becomes -x.
                    const double d = 2 * (location[b][0] * n[0] + location[b][1] * n[1] + location[b][2] * n[2]);
                    for (int k = 0; k < 3; k++) location[b][k] -= d * n[k];
                }
                break;
            }
            case 'g': {
                double mx[3] = {-1e300, -1e300, -1e300}, mn[3] = {1e300, 1e300, 1e300};
                for (int b = b0; b <= b1; b++)
                    for (int k = 0; k < 3; k++) {
                        mx[k] = std::max(mx[k], location[b][k]);
                        mn[k] = std::min(mn[k], location[b][k]);
                    }
                // The middle of the bounding box is remembered for 'G', so "gxG" mirrors in place.
                // With x from 2 to 6 the middle is 4, and a bead at 6 goes to 2, then -2, then
                // back to 2.
                for (int k = 0; k < 3; k++) middle[k] = 0.5 * (mx[k] + mn[k]);
                for (int b = b0; b <= b1; b++)
                    for (int k = 0; k < 3; k++) location[b][k] -= middle[k];
                break;
            }
            case 'G':
                for (int b = b0; b <= b1; b++)
                    for (int k = 0; k < 3; k++) location[b][k] += middle[k];
                break;
            case 'W':
                // a knot of non-negative writhe is left as it is, and so are the letters after W
                if (diagram_writhe() >= 0) {
                    par_dirty = 1;
                    if (npar == 2) par_location_dirty = 1;
                    return;
                }
                for (int b = b0; b <= b1; b++) location[b][2] = -location[b][2];
                break;
            case 'Q': {
                double sign[3];
                // Three independent signs: an odd number of minus signs gives a mirror image, an
                // even number only a rotation or no change.
                for (double& s : sign) s = rand_uniform() < 0.5 ? -1 : 1;
                for (int b = b0; b <= b1; b++)
                    for (int k = 0; k < 3; k++) location[b][k] *= sign[k];
                break;
            }
            default:
                complain("Unknown option, choose from: x y z r g G W");
                // Letters handled before the unknown one have already taken effect, so the flag is
                // raised here too.
                par_dirty = 1;
                return;
        }
    }
    par_dirty = 1;
    if (npar == 2) par_location_dirty = 1;
}

void fit_link_xyz(int uniform, double value, int i0, int i1, int i2) {
    if (number_of_components < 1) return;
    if (value == 0) {
        complain("value should be non-zero");
        return;
    }
    double max[3], min[3];
    centre_link("", max, min);
    // Repeating one index in i0, i1 and i2 fits to that axis alone. With upper bounds 1, 4, 2 and
    // value 2, the factor is 2 / 4 = 0.5.
    const double m = std::max(max[i0], std::max(max[i1], max[i2]));
    if (m <= 0) return;
    const double f = value / m;
    saveForUndo();
    for (int b = 0; b < number_of_beads; b++) {
        if (uniform)
            for (int k = 0; k < 3; k++) location[b][k] *= f;
        else
            location[b][i0] *= f;
    }
    par_location_dirty = 1;
    par_dirty = 1;
}

void fit_link(double value, int given) { fit_link_xyz(1, given ? value : 1.5, 0, 1, 2); }
