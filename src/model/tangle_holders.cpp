// tangle_holders.cpp — the tangle-holder table.
#include "model/tangle_holders.h"

#include <cstddef>
#include <vector>

#include "foundation/parameters.h"

int number_of_tangle_holders = 0;
int tangle_padding = 0;
TangleHolder* tangleHolderForDisplay = nullptr;
std::vector<Nodarium::XingPoint> tangle_holder_points;

namespace {
// the table start-up would allocate; it lives as long as the program
std::vector<TangleHolder> holder_table(102);
}  // namespace
TangleHolder* tangleholder = holder_table.data();
int maximumNumberTangleHolders = 102;

void initTangleHolders(int n) {
    holder_table.assign(static_cast<size_t>(n > 0 ? n : 0), TangleHolder{});
    tangleholder = holder_table.data();
    maximumNumberTangleHolders = n > 0 ? n : 0;
    number_of_tangle_holders = 0;
}

// The corner ordering comes with the holder tools; a loaded holder is taken as it stands.
void normalize_all_tangle_holders(int) {
    for (int k = 0; k < number_of_tangle_holders; k++) tangleholder[k].normalised = 1;
}

// The table itself comes with the tangle tools; emptying it already redraws.
void tangleHoldersInit() {
    number_of_tangle_holders = 0;
    for (int k = 0; k < maximumNumberTangleHolders; k++) tangleholder[k].flags = 0;
    par_dirty = 1;
}

void setPointListTHolder(const std::vector<Nodarium::XingPoint>& points) { tangle_holder_points = points; }

// Picking holders comes with the holder commands.
void mouse_tangle_holder_select(int, int, int, int) {}

void reset_tangle_padding() {
    tangle_padding = 0;
}

void reset_tangle_holder_display() {
    delete tangleHolderForDisplay;
    tangleHolderForDisplay = nullptr;
}

void reset_tangle_holder_count() {
    number_of_tangle_holders = 0;
}
