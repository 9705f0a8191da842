// graph.cpp — graph mode.
#include "construct/graph.h"

#include "command/parameters.h"
#include "foundation/complain.h"

int graph_representation = 1;
uint16_t* adjacent = nullptr;
uint16_t (*adjacent_list)[10] = nullptr;

bool refuse_in_graph_mode(const char* what) {
    if (!par_graph_mode) return false;
    complain("!%s is not available in graph mode", what);
    return true;
}
