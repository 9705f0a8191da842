// embedding.cpp — staircase paths between lattice points.
#include "lattice/embedding.h"

#include "model/arrays.h"

namespace {

// Both functions share one walker that starts at a, corrects one axis at a time and stops short of
// b. The list version therefore adds b itself, while the bead version leaves b out.
template <typename Visit>
void walk(const int a[3], const int b[3], Visit visit) {
    int c[3] = {a[0], a[1], a[2]};
    for (int k = 0; k < 3; k++) {
        const int step = b[k] > a[k] ? 1 : -1;
        while (c[k] != b[k]) {
            if (!visit(c)) return;
            c[k] += step;
        }
    }
}

}  // namespace

std::vector<std::array<int, 3>> embedIt(const int a[3], const int b[3]) {
    std::vector<std::array<int, 3>> points;
    walk(a, b, [&](const int c[3]) {
        points.push_back({c[0], c[1], c[2]});
        return true;
    });
    points.push_back({b[0], b[1], b[2]});
    return points;
}

bool embed_it(const int a[3], const int b[3]) {
    bool room = true;
    walk(a, b, [&](const int c[3]) {
        for (int k = 0; k < 3; k++) location[number_of_beads][k] = c[k];
        number_of_beads++;
        // Room is tested only after a bead is stored, so number_of_beads must be below the maximum
        // on entry.
        if (number_of_beads >= max_number_beads) room = false;
        return room;
    });
    return room;
}
