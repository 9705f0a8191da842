// graph.cpp — graph mode.
#include "construct/graph.h"

#include "foundation/parameters.h"
#include "foundation/complain.h"
#include "model/arrays.h"

int graph_representation = 1;
uint16_t* adjacent = nullptr;
uint16_t (*adjacent_list)[10] = nullptr;

bool refuse_in_graph_mode(const char* what) {
    // the link arrays are made only outside graph mode, so they can be missing just after it too
    if (!par_graph_mode && prev_bead && next_bead) return false;
    complain("!%s is not available in graph mode", what);
    return true;
}

// Graph mode's own relaxation comes with graph mode's construction.
void relax_graph(int) {}
