// geometry.cpp — geometric measures of the knot.
#include "invariants/geometry.h"

#include "model/arrays.h"

void find_component_extent(double max[3], double min[3], int c) {
    if (c < 0 || c >= number_of_components) return;
    const int first = links[c].first, last = links[c].last;
    if (first < 0 || last < first || last >= number_of_beads) return;
    for (int k = 0; k < 3; k++) max[k] = min[k] = location[first][k];
    for (int b = first + 1; b <= last; b++)
        for (int k = 0; k < 3; k++) {
            if (location[b][k] > max[k]) max[k] = location[b][k];
            if (location[b][k] < min[k]) min[k] = location[b][k];
        }
}
