// link_services.cpp — reflecting, fitting, renumbering, reversing and joining components.
#include "construct/link_services.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "command/arguments.h"
#include "construct/transform.h"
#include "files/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/component_selection.h"
#include "model/knot.h"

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
                for (int k = 0; k < 3; k++) middle[k] = 0.5 * (mx[k] + mn[k]);
                for (int b = b0; b <= b1; b++)
                    for (int k = 0; k < 3; k++) location[b][k] -= middle[k];
                break;
            }
            case 'G':
                for (int b = b0; b <= b1; b++)
                    for (int k = 0; k < 3; k++) location[b][k] += middle[k];
                break;
            case 'Q': {
                double sign[3];
                for (double& s : sign) s = rand_uniform() < 0.5 ? -1 : 1;
                for (int b = b0; b <= b1; b++)
                    for (int k = 0; k < 3; k++) location[b][k] *= sign[k];
                break;
            }
            default:
                complain("Unknown option, choose from: x y z r g G W");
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

int shift_beads(int n, double fraction, char type, int component, const char* word, int count) {
    if (word && word[0] && scom(word, "random")) {
        for (int c = 0; c < number_of_components; c++)
            shift_beads(rand_integer(0, links[c].last - links[c].first + 1), c, "", 2);
        return 0;
    }
    if (count == 2 && (component < 0 || component >= number_of_components)) {
        if (par_verbose) complain("!no component with that number");
        return 0;
    }
    int chosen = 0;
    static const char* const extremes[] = {"minx", "miny", "minz", "maxx", "maxy", "maxz"};
    bool extreme = false;
    for (const char* e : extremes) extreme = extreme || (word && word[0] && scom(word, e));
    if (extreme) {
        if (strlen(word) != 4) {
            complain("!bad parameter (%s) with wrong length", word);
            return 0;
        }
        const int axis = word[3] == 'y' ? 1 : word[3] == 'z' ? 2 : 0;
        const double sign = word[1] == 'i' ? -1 : 1;
        const int lo = count == 2 ? links[component].first : 0;
        const int hi = count == 2 ? links[component].last : number_of_beads - 1;
        if (hi < lo) return 0;
        int best = lo;
        double key = sign * location[lo][axis];
        for (int b = lo + 1; b <= hi; b++)
            if (sign * location[b][axis] > key) key = sign * location[b][axis], best = b;
        // the range's first bead wins a tie; otherwise the highest-numbered bead attaining the key
        if (sign * location[lo][axis] < key)
            for (int b = hi; b > lo; b--)
                if (sign * location[b][axis] == key) {
                    best = b;
                    break;
                }
        chosen = best - (count == 2 ? links[component].first : 0);
        n = -chosen;
        type = PAR_INT;
    }
    if (type != PAR_REAL && n == 0) return chosen;
    for (int c = 0; c < number_of_components; c++) {
        const int first = links[c].first, b = links[c].last - first + 1;
        if (b < 1) continue;
        int shift = type == PAR_REAL ? round_to_long(b * fraction) : n;
        if (!((count < 2 || c == component) && links[c].closed && shift != 0)) continue;
        if (shift < 0) shift = (1 - shift / b) * b + shift;
        for (int k = 0; k < b; k++)
            for (int a = 0; a < 3; a++) spare_bead_buffer[first + (shift + k) % b][a] = location[first + k][a];
        for (int k = 0; k < b; k++)
            for (int a = 0; a < 3; a++) location[first + k][a] = spare_bead_buffer[first + k][a];
    }
    par_dirty = 1;
    return chosen;
}

int shift_beads(int n, int component, const char* word, int count) {
    return shift_beads(n, 0.0, PAR_INT, component, word, count);
}

void reverse_beads(const char* word, int component, int count) {
    const bool random = word && word[0] && scom(word, "random");
    for (int c = 0; c < number_of_components; c++) {
        if (count >= 1 && !random && c != component) continue;
        if (rand_uniform() > (random ? 0.5 : 1.02)) continue;
        for (int i = links[c].first, j = links[c].last; i < j; i++, j--)
            for (int k = 0; k < 3; k++) std::swap(location[i][k], location[j][k]);
    }
    par_dirty = 1;
}

namespace {
// removes record c by moving the bead ranges and closed flags of the later records down one place
void drop_record(int c) {
    for (int k = c; k + 1 < number_of_components; k++) {
        links[k].first = links[k + 1].first;
        links[k].last = links[k + 1].last;
        links[k].closed = links[k + 1].closed;
    }
    number_of_components--;
}
// exchanges components i and j (whole records and their beads) through a Knot
void swap_components(int i, int j) {
    Knot k;
    k.copyFromClassic();
    k.swapFilaments(i, j);
    k.reIndex();
    k.copyToClassic();
}
}  // namespace

void join_components_at_beads(int a, int b, int) {
    int lo = std::min(a, b), hi = std::max(a, b);
    auto bad = [&] { complain("!one or more bad values for bead numbers (%d and %d)", lo, hi); };
    if (lo < 0 || a == b) return bad();
    int ca, cb;
    for (;;) {
        if (hi >= number_of_beads) return bad();
        ca = which_component(lo);
        cb = which_component(hi);
        if (par_debug_mode) {
            snprintf(output_buffer, sizeof output_buffer, "%d:%d %d:%d\n", ca, lo, cb, hi);
            output_it(output_buffer);
        }
        if ((lo != links[ca].first && lo != links[ca].last) || (hi != links[cb].first && hi != links[cb].last)) {
            complain("!inappropriate selection of beads");
            return;
        }
        if (links[ca].closed || links[cb].closed) {
            complain("!can only join open components");
            return;
        }
        if (ca == cb) {
            links[ca].closed = 1;
            par_dirty = 1;
            return;
        }
        if (cb == ca + 1) break;
        const bool was_first = hi == links[cb].first;
        const int span = links[cb].last - links[cb].first;
        swap_components(ca + 1, cb);
        const int new_hi = links[ca].last + 1 + (was_first ? 0 : span);
        const int a2 = lo, b2 = new_hi;
        lo = std::min(a2, b2);
        hi = std::max(a2, b2);
        if (lo < 0 || lo == hi) return bad();
    }
    if (lo == links[ca].first) reverse_beads("", ca, 1);
    if (hi == links[cb].last) reverse_beads("", cb, 1);
    links[ca].last = links[cb].last;
    fix_next_prev_numbering_in_component(ca);
    drop_record(cb);
    par_dirty = 1;
}
