// tangle_holders.cpp — the tangle-holder table.
#include "tangles/tangle_holders.h"

#include "foundation/parameters.h"

int number_of_tangle_holders = 0;
int tangle_padding = 0;
TangleHolder* tangleHolderForDisplay = nullptr;
std::vector<Nodarium::XingPoint> tangle_holder_points;

// The table itself comes with the tangle tools; emptying it already redraws.
void tangleHoldersInit() {
    number_of_tangle_holders = 0;
    par_dirty = 1;
}

void setPointListTHolder(const std::vector<Nodarium::XingPoint>& points) { tangle_holder_points = points; }
