// ascii_view.cpp — the ASCII view.
#include "export/ascii_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/vectors.h"
#include "model/arrays.h"

// Draws the knot as text by giving each bead one grid cell and a character for the slope of the
// line between its neighbours. Beads are sorted by z first, so that where several fall into one
// cell the one with the greatest z is kept.
double ascii_angle_offset = 0;

namespace {
// One entry per 45 degrees; opposite directions look alike, so the second half repeats the first.
constexpr char direction_characters[] = "-/|\\-/|\\";
}

char directionAtBead(int b) {
    const int n = next_bead[b], p = prev_bead[b];
    const double dx = location[n][0] - location[p][0], dy = location[n][1] - location[p][1];
    const double a = real_mod(atan2(dy, dx) * 180 / M_PI - ascii_angle_offset, 360.0);
    // Rounding can give 8 for angles near 360, which the remainder brings back to 0: 350 / 45
    // rounds to 8 and yields '-'.
    const int k = ((round_to_long(a / 45) % 8) + 8) % 8;
    return direction_characters[k];
}

void ascii(int w, int h, int nargs) {
    if (nargs <= 0) {
        w = 50;
        h = 22;
    } else if (nargs == 1) {
        // Keeps the default's proportion of 50 to 22: a width of 80 gives 35 rows.
        h = 11 * w / 25;
    }
    if (w <= 9 || h <= 9 || static_cast<long>(w) * h >= 3334) {
        complain("!bad values");
        return;
    }
    if (number_of_components <= 0) return;
    // (z, bead), farther beads first so that nearer ones overwrite them
    std::vector<std::pair<double, int>> order;
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& k = links[c];
        if (k.last - k.first + 1 < 4) continue;
        // An open component's end beads lack a neighbour on one side and so have no direction.
        const int first = k.closed ? k.first : k.first + 1, last = k.closed ? k.last : k.last - 1;
        for (int b = first; b <= last; b++) order.emplace_back(location[b][2], b);
    }
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(),
                     [](const std::pair<double, int>& a, const std::pair<double, int>& b) { return a.first < b.first; });
    std::vector<std::string> grid(static_cast<size_t>(h), std::string(static_cast<size_t>(w), ' '));
    for (const auto& [z, b] : order) {
        // The window runs from -10.22 to 10.22 in x and y; x = 0 at width 50 gives column 25.
        const int column = static_cast<int>((location[b][0] + 10.22) * w / 20.44);
        const int row = static_cast<int>((10.22 - location[b][1]) * h / 20.44);
        if (column < 0 || column >= w || row < 0 || row >= h) continue;
        grid[static_cast<size_t>(row)][static_cast<size_t>(column)] = directionAtBead(b);
    }
    for (const std::string& line : grid) {
        for (char ch : line) {
            const char cell[2] = {ch, 0};
            output_it(cell);
        }
        output_it("\n");
    }
}

void set_ascii_angle_offset(double degrees) {
    ascii_angle_offset = degrees;
    printf("--- %.0f ---\n", ascii_angle_offset);
    for (int b = 0; b < number_of_beads; b++) printf("%d ", b);
    printf("\n");
    fflush(stdout);
}
