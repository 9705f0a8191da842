// newsud.cpp — the NEWSUD string of the current knot.
#include "lattice/newsud.h"

#include <cmath>
#include <cstdlib>

#include "foundation/complain.h"
#include "lattice/cube.h"
#include "model/arrays.h"

namespace {
// Halves go away from zero on both sides, 2.5 to 3 and -2.5 to -3, so a step and its reverse round
// to opposite values.
int round_half_away(double x) { return static_cast<int>(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5)); }
}  // namespace

// ok turns true only after the last component is spelled, so each early return leaves it false
// with an empty string.
std::string NEWSUD(bool& ok) {
    ok = false;
    std::string s;
    for (int c = 0; c < number_of_components; c++) {
        const int first = links[c].first, last = links[c].last;
        if (c > 0) {
            const FilamentC& p = links[c - 1];
            // A closed component's letters lead back to its first vertex, an open one's stop at
            // its last, so the offset starts there.
            const int ref = p.closed ? p.first : p.last;
            static const char plus[] = "enu", minus[] = "wsd";
            for (int k = 0; k < 3; k++) {
                const int d = round_half_away(location[first][k] - location[ref][k]);
                // A zero offset appends nothing; an offset of (2, -1, 0) gives "ees".
                s.append(static_cast<size_t>(std::abs(d)), d > 0 ? plus[k] : minus[k]);
            }
        }
        const int n = last - first + 1;
        // A ring has one step more, from last back to first, which the modulo below supplies.
        const int steps = links[c].closed ? n : n - 1;
        for (int i = 0; i < steps; i++) {
            const int a = first + i, b = first + (i + 1) % n;
            int step[3];
            for (int k = 0; k < 3; k++) step[k] = round_half_away(location[b][k] - location[a][k]);
            char letter;
            if (step[0] == 0 && step[1] == 0 && step[2] == 0) {
                complain("!found an increment of zero");
                return "";
            }
            if (!get_newsud_dir(&letter, step)) {
                complain("!knot not suitable for this output format\nconsider doing a `translate to lattice'");
                return "";
            }
            s += letter;
        }
    }
    ok = true;
    return s;
}

