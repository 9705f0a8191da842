// tsolver_zoo.cpp — the zoo grid's road to the solver's zoo.
#include "tangles/tsolver_zoo.h"

int tsolver_which_zoo = 0;
void (*tsolver_zoo_cell)(int n, int pick) = nullptr;

void construct_tsolver_zoo(int n, int pick) {
    if (tsolver_zoo_cell) tsolver_zoo_cell(n, pick);
}
