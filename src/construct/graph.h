// graph.h — graph mode: the beads as vertices of an abstract graph whose adjacency replaces the
// neighbour links. Only the adjacency storage the bead arrays allocate stands so far.
#pragma once

#include <cstdint>

// 1 adjacency matrix, 2 adjacency list; any other value keeps no adjacency
extern int graph_representation;
// matrix representation: (max_number_beads + 5) squared 16-bit edge flags, or null
extern uint16_t* adjacent;
// list representation: 10 slots of 16 bits per bead slot, or null
extern uint16_t (*adjacent_list)[10];

// true, after the complaint "!<what> is not available in graph mode", while graph mode is on (or the
// neighbour links are missing): for the operations that need the neighbour links, which graph mode
// leaves empty
bool refuse_in_graph_mode(const char* what);

// n steps of graph mode's own relaxation
void relax_graph(int n);
