// tangle_holders.cpp — the tangle-holder table and the display table of filled holders.
#include "model/tangle_holders.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"

// Keeps the tangle-holder records, the table of filled holders to be drawn and the crossing-point
// list in globals. Each of the two tables is a vector private to this file, published as a raw
// pointer with a separate count, so code that resizes a vector must set its pointer and count
// again. Capacity and the number in use are separate: the resets lower the latter and leave the
// records allocated.
int number_of_tangle_holders = 0;
int tangle_padding = 0;
TangleHolderDisplay* tangleHolderForDisplay = nullptr;
int numberTangleHolderForDisplay = 0;
std::vector<Nodarium::XingPoint> tangle_holder_points;
bool tangle_holder_points_set = false;

namespace {
// the records: 102 from the start, grown by `tholder alloc`
std::vector<TangleHolder> holder_table(102);
std::vector<TangleHolderDisplay> display_table;
}  // namespace
TangleHolder* tangleholder = holder_table.data();
int maximumNumberTangleHolders = 102;

void initTangleHolders(int n) {
    if (n > tangle_holder_capacity_limit) {
        complain("!absurd number (%d) of tangle holders requested", n);
        return;
    }
    if (n <= maximumNumberTangleHolders) {
        char text[80];
        snprintf(text, sizeof text, "maximum number of tangle holders is %d\n", maximumNumberTangleHolders);
        output_it(text);
        return;
    }
    // growing keeps the holders in use: a larger table should not forget the marked tangles
    holder_table.resize(static_cast<size_t>(n));
    // The resize may move the records, so the published pointer is taken afresh; a pointer to a
    // holder kept from before the call may dangle.
    tangleholder = holder_table.data();
    maximumNumberTangleHolders = n;
}

void tangleHoldersInit() {
    number_of_tangle_holders = 0;
    // Runs over the whole capacity, not just the holders in use; the other fields keep their old
    // values.
    for (int k = 0; k < maximumNumberTangleHolders; k++) tangleholder[k].hand = 0;
    par_dirty = 1;
}

void set_tangle_holder_display(int n) {
    display_table.assign(static_cast<size_t>(n > 0 ? n : 0), TangleHolderDisplay{});
    numberTangleHolderForDisplay = n > 0 ? n : 0;
    tangleHolderForDisplay = n > 0 ? display_table.data() : nullptr;
}

void sortByX(std::vector<Nodarium::XingPoint>& points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const Nodarium::XingPoint& a, const Nodarium::XingPoint& b) { return a.location.x < b.location.x; });
}

void sortByY(std::vector<Nodarium::XingPoint>& points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const Nodarium::XingPoint& a, const Nodarium::XingPoint& b) { return a.location.y < b.location.y; });
}

void setPointListTHolder(const std::vector<Nodarium::XingPoint>& points) {
    tangle_holder_points = points;
    tangle_holder_points_set = true;
    sortByX(tangle_holder_points);
}

void reset_tangle_padding() {
    tangle_padding = 0;
}

void reset_tangle_holder_display() {
    set_tangle_holder_display(0);
}

void reset_tangle_holder_count() {
    // Unlike tangleHoldersInit, this leaves the hands and par_dirty as they are.
    number_of_tangle_holders = 0;
}
