// rmsd.cpp — the `rmsd` command.
#include "invariants/rmsd.h"

#include <cmath>

#include "command/console.h"
#include "foundation/complain.h"
#include "model/arrays.h"

void rmsdistance(char[][260], int*, double*, unsigned char*, int) {
    if (number_of_components != 2) {
        complain("!must have exactly 2 components");
        return;
    }
    if (links[0].last - links[0].first != links[1].last - links[1].first) {
        complain("!components must be same size");
        return;
    }
    // bead i of the first component against bead i of the second; the sum is not averaged
    const int h = number_of_beads / 2;
    double sum = 0.0;
    for (int i = 0; i < h; i++)
        for (int k = 0; k < 3; k++) sum += (location[i][k] - location[i + h][k]) * (location[i][k] - location[i + h][k]);
    output_it("%f\n", std::sqrt(sum));
}
