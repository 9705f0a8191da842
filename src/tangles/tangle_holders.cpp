// tangle_holders.cpp — the tangle-holder table.
#include "tangles/tangle_holders.h"

#include "foundation/parameters.h"

int number_of_tangle_holders = 0;
int tangle_padding = 0;
TangleHolder* tangleHolderForDisplay = nullptr;

// The table itself comes with the tangle tools; emptying it already redraws.
void tangleHoldersInit() {
    number_of_tangle_holders = 0;
    par_dirty = 1;
}

// Picking holders and their table come with the holder commands.
void mouse_tangle_holder_select(int, int, int, int) {}
void initTangleHolders(int) {}
