// graph.h — the graph form of the knot: in graph mode the beads are the vertices of an abstract graph
// whose adjacency, kept here as a matrix or as lists, replaces the neighbour links.
#pragma once

#include <cstddef>
#include <cstdint>

// 1 adjacency matrix, 2 adjacency list; any other value keeps no adjacency
extern int graph_representation;
// matrix representation: (max_number_beads + 5) squared 16-bit edge flags, or null; a graph of n
// vertices keeps its flags as the strict upper triangle in row order (graph_pair_index)
extern uint16_t* adjacent;
// list representation: 10 slots of 16 bits per bead slot (neighbour in bits 0-11, spring type in 12-15,
// 0xFFFF ends the list), or null
extern uint16_t (*adjacent_list)[10];
// the slot value that ends a vertex's list
constexpr uint16_t end_of_list = 0xFFFF;
// the spring type new list entries receive
extern int spring_type;
// vertices with a higher index are held in the plane z = 0 by the relaxation (1000000: none)
extern int constrain_beyond;
// set by `cgraph`: the drawing spreads hues outward from vertex 0
extern bool graph_colour_flag;

// the flag of the pair i, j (either order, i ≠ j) of a graph of n vertices in `adjacent`
size_t graph_pair_index(int i, int j, int n);
// whether vertices i and j are joined, in the representation in force
bool graph_adjacent(int i, int j);
// adds j to i's list with the spring type (an entry already there is kept); false after a complaint
// when i has 9 neighbours already
bool add_list_neighbour(int i, int j, int type);

// true, after the complaint "!<what> is not available in graph mode", while graph mode is on (or the
// neighbour links are missing): for the operations that need the neighbour links, which graph mode
// leaves empty
bool refuse_in_graph_mode(const char* what);
