// tsolver_zoo.cpp — least form until the tangle solver exists: there is no fraction zoo to build from.
#include "tangles/tsolver_zoo.h"

int tsolver_which_zoo = 0;

void construct_tsolver_zoo(int n, int pick) {
    (void)n;
    (void)pick;
}
