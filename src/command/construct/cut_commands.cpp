// cut_commands.cpp — the words of `cut`.
#include "command/construct/cut_commands.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "command/arguments.h"
#include "construct/construct.h"
#include "construct/cut.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/vectors.h"
#include "model/knot.h"
#include "model/tangle_holders.h"

// Walks through the arguments of `cut` from left to right, carrying out each option as soon as it
// is read. The index i is 0-based for types, ints and reals, while the matching word is words[i +
// 1]; an option moves i past the values it consumed, and the loop then steps to the next keyword.
// Cuts made on one line sit between begin_cut and finish_cut, and cut_mode is shared state that
// outlives the line.
void cut_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    begin_cut();
    constexpr int number = PAR_INT | PAR_REAL;
    // arguments i .. i + n - 1 (0-based) are all numbers
    auto numbers = [&](int i, int n) { return n == 0 || checkParTypes(types, i, i + n - 1, npar, number); };
    // Returns nothing, which lets the branches below complain and leave in one `return refuse()`.
    auto refuse = [] { complain("!incorrect use of command"); };
    for (int i = 0; i < npar; i++) {
        const char* w = words[i + 1];
        if (!strcmp(w, "longer")) {
            if (!numbers(i + 1, 1)) return refuse();
            cutFilamentsAtCylindersLongerThan(reals[++i]);
        } else if (!strcmp(w, "pieces")) {
            // The mask is PAR_INT alone, so a real such as 2.5 is refused here although `longer`
            // would take it.
            if (!checkParTypes(types, i + 1, i + 1, npar, PAR_INT)) return refuse();
            cutFilamentsIntoNPieces(ints[++i]);
        } else if (!strcmp(w, "zone")) {
            if (!checkParTypes(types, i + 1, i + 2, npar, PAR_INT)) return refuse();
            cutOutZone(ints[i + 1], ints[i + 2]);
            i += 2;
        } else if (!strcmp(w, "sphere") || !strcmp(w, "msphere")) {
            if (!numbers(i + 1, 1)) return refuse();
            const double r = reals[++i];
            double centre[3] = {0, 0, 0};
            // The centre is optional: `sphere 5 1 2 3` cuts at radius 5 about (1, 2, 3), and when
            // three numbers do not follow, the centre stays at the origin and i is not moved.
            if (numbers(i + 1, 3)) {
                for (int k = 0; k < 3; k++) centre[k] = reals[i + 1 + k];
                i += 3;
            }
            // The first letter separates `sphere` from `msphere`; the flag is true for the former.
            cutFilamentsAtSphere(r, centre, w[0] == 's');
        } else if (!strcmp(w, "cylinder") || !strcmp(w, "edge")) {
            if (!numbers(i + 1, 1)) return refuse();
            const double r = reals[++i];
            double centre[3] = {0, 0, 0};
            // Two numbers are enough for a cylinder centre; its z stays 0.
            if (numbers(i + 1, 2)) {
                centre[0] = reals[i + 1], centre[1] = reals[i + 2];
                i += 2;
            }
            cutFilamentsAtCylinder(r, centre);
        } else if (!strcmp(w, "xings")) {
            if (!numbers(i + 1, 1)) return refuse();
            const double r = reals[++i];
            int which = -1;
            // The bound is checked before types is read. Without an integer after the number,
            // which stays -1.
            if (i + 1 < npar && types[i + 1] == PAR_INT) which = ints[++i];
            std::vector<Nodarium::XingPoint> points;
            if (cookieCutXings(r, which, points)) setPointListTHolder(points);
        } else if (cut_mode_of(w) >= 0) {
            // A negative result means the word names no mode; others become the index that `mode`
            // uses into cut_mode_names.
            cut_mode = cut_mode_of(w);
        } else if (!strcmp(w, "invert")) {
            work_knot.swapMarks(0, 1);
        } else if (!strcmp(w, "2sap") || !strcmp(w, "2SAP")) {
            cut_mode = 2;
            cut2SAP();
        } else if (!strcmp(w, "mode")) {
            char text[80];
            snprintf(text, sizeof text, "current cut mode is `%s'\n", cut_mode_names[cut_mode]);
            output_it(text);
        } else if (hasOnlyXYorZ(w)) {
            if (!numbers(i + 1, 1)) {
                complain("!expecting `%s' to be followed by a number", w);
                return refuse();
            }
            cutFilamentAtPlanes(w, reals[++i]);
        } else if (types[i] != PAR_INT) {
            // This branch holds the remaining keywords; a bare integer falls through to the last
            // one and is taken as an edge number.
            if (!strcmp(w, "plane")) {
                double point[3] = {0, 0, 0}, normal[3];
                // Six numbers must be tried before three, because six also satisfy the shorter
                // test. `plane 0 0 5 0 0 1` has point (0, 0, 5) and normal (0, 0, 1); `plane 0 0
                // 1` passes through the origin.
                if (numbers(i + 1, 6)) {
                    for (int k = 0; k < 3; k++) point[k] = reals[i + 1 + k], normal[k] = reals[i + 4 + k];
                    i += 6;
                } else if (numbers(i + 1, 3)) {
                    for (int k = 0; k < 3; k++) normal[k] = reals[i + 1 + k];
                    i += 3;
                } else {
                    return refuse();
                }
                cutFilamentAtPlane(point, normal);
            } else if (!strcmp(w, "pie")) {
                if (!numbers(i + 1, 2)) return refuse();
                // Angles are typed in degrees and passed in radians: 90 becomes about 1.5708.
                cutPieSlice(reals[i + 1] * M_PI / 180, reals[i + 2] * M_PI / 180);
                i += 2;
            } else if (!strcmp(w, "line")) {
                if (!numbers(i + 1, 4)) return refuse();
                double point[3] = {reals[i + 1], reals[i + 2], 0};
                double d[3] = {reals[i + 3] - reals[i + 1], reals[i + 4] - reals[i + 2], 0}, u[3], normal[3];
                const double zhat[3] = {0, 0, 1};
                normalize_vector(u, d);
                cross(normal, u, zhat);
                cutFilamentAtPlane(point, normal);
                i += 4;
            } else {
                complain("!unknown option `%s'", w);
                return;
            }
        } else {
            cutFilamentAtEdge(ints[i]);
        }
    }
    finish_cut();
}
