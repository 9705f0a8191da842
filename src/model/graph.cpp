// graph.cpp — the graph form's adjacency and its queries.
#include "model/graph.h"

#include <utility>

#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "model/arrays.h"

// Stores the graph in the form graph_representation selects: 1 is one entry per unordered pair, 2
// is ten slots per vertex. graph_adjacent reads either, while add_list_neighbour fills only the
// second.
int graph_representation = 1;
uint16_t* adjacent = nullptr;
uint16_t (*adjacent_list)[10] = nullptr;
int spring_type = 0;
int constrain_beyond = 1000000;
bool graph_colour_flag = false;


// Rows of the upper triangle lie end to end: for n = 5, pair (1, 3) gives 5 - 1 + 1 = 5. i and j
// must differ.
size_t graph_pair_index(int i, int j, int n) {
    if (i > j) std::swap(i, j);
    const size_t I = static_cast<size_t>(i), N = static_cast<size_t>(n);
    return I * N - I * (I + 1) / 2 + static_cast<size_t>(j - i - 1);
}

bool graph_adjacent(int i, int j) {
    if (i == j || i < 0 || j < 0 || i >= number_of_beads || j >= number_of_beads) return false;
    if (graph_representation == 1) return adjacent && adjacent[graph_pair_index(i, j, number_of_beads)] != 0;
    if (graph_representation == 2 && adjacent_list) {
        for (int s = 0; s < 10 && adjacent_list[i][s] != end_of_list; s++)
            if ((adjacent_list[i][s] & 0x0FFF) == j) return true;
    }
    return false;
}

// Records j for i only; the reverse needs its own call. Type 2 with j = 5 is stored as 8197. The
// tenth slot is kept for the terminator.
bool add_list_neighbour(int i, int j, int type) {
    uint16_t* slots = adjacent_list[i];
    int s = 0;
    for (; s < 9 && slots[s] != end_of_list; s++)
        if ((slots[s] & 0x0FFF) == j) return true;
    if (s >= 9) {
        complain("!vertex %d would get a tenth neighbour", i);
        return false;
    }
    slots[s] = static_cast<uint16_t>((type << 12) | j);
    slots[s + 1] = end_of_list;
    return true;
}

bool refuse_in_graph_mode(const char* what) {
    // the link arrays are made only outside graph mode, so they can be missing just after it too
    if (!par_graph_mode && prev_bead && next_bead) return false;
    complain("!%s is not available in graph mode", what);
    return true;
}
