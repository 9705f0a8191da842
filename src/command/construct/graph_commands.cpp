// graph_commands.cpp — `cgraph`, `penta`, `tree` and `graph`.
#include "command/construct/graph_commands.h"

#include "construct/graph.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "model/arrays.h"
#include "model/graph.h"

namespace {

// Serves four commands of graph mode. Two of them, `cgraph` and `graph`, change global settings
// here, while `penta` and `tree` only pick out the parsed arguments and pass them with the
// argument count to the constructors. DISPATCH_graph binds the words to their handlers, so it has
// to run before the decoder can find them.
void cgraph_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    if (npar >= 1) par_hue_start = reals[0];
    if (npar == 2) par_hue_incr = reals[1];
    // velocity[v][0] is reused as hue storage: bead 0 gets the start hue and the rest get -1022.0,
    // which wipes the values of an earlier run.
    for (int v = 0; v < number_of_beads; v++) velocity[v][0] = v == 0 ? par_hue_start : -1022.0;
    graph_colour_flag = true;
    par_dirty = 1;
}

void penta_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    construct_penta_graph(ints[0], words[2], npar);
}

void tree_command(char[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    construct_random_tree(ints[2], ints[3], npar, reals[0], reals[1]);
}

void graph_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar >= 1) {
        if (scom(words[1], "matrix"))
            graph_representation = 1;
        else if (scom(words[1], "list"))
            graph_representation = 2;
        else
            complain("Unknown parameter, use one of (matrix, list).");
    }
    // Reached with no argument too, so a bare `graph` reports the current choice.
    output_it(graph_representation == 2 ? "Graph representation is ADJACENCY_LIST.\n"
                                         : "Graph representation is ADJACENCY_MATRIX.\n");
}

}  // namespace

void DISPATCH_graph() {
    commandDispatch::addCallback("cgraph", cgraph_command);
    commandDispatch::addCallback("penta", penta_command);
    commandDispatch::addCallback("tree", tree_command);
    commandDispatch::addCallback("graph", graph_command);
}
