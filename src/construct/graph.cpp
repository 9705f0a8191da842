// graph.cpp — graph mode.
#include "construct/graph.h"

int graph_representation = 1;
uint16_t* adjacent = nullptr;
uint16_t (*adjacent_list)[10] = nullptr;
