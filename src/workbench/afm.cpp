// afm.cpp — height grids.
#include "workbench/afm.h"

#include "foundation/complain.h"

// The grid reader comes with the workbenches.
int afm_load(int, int, const char*, int, int, int) {
    complain("!height grids are not built yet");
    return 0;
}
