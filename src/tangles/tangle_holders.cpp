// tangle_holders.cpp — tangle holders.
#include "tangles/tangle_holders.h"

int number_of_tangle_holders = 0;
int tangle_padding = 0;
TangleHolder* tangleHolderForDisplay = nullptr;
