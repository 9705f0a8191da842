// zoos.h — zoos: named collections of knots shown side by side.
// Only the reset of the zoo table stands so far.
#pragma once

// empties the table of named zoos and clears the current zoo
void zooInit();
