// tangle_holders.cpp — the tangle-holder table.
#include "tangles/tangle_holders.h"

#include "command/parameters.h"

// The table itself comes with the tangle tools; emptying it already redraws.
void tangleHoldersInit() { par_dirty = 1; }
