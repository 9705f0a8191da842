// graph.h — graph mode: the beads as vertices of an abstract graph whose adjacency replaces the
// neighbour links; penta graphs, random trees, colouring and the coordinate listing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "foundation/registry.h"

// 1 adjacency matrix, 2 adjacency list; any other value keeps no adjacency
extern int graph_representation;
// matrix representation: (max_number_beads + 5) squared 16-bit edge flags, or null; a graph of n
// vertices keeps its flags as the strict upper triangle in row order (graph_pair_index)
extern uint16_t* adjacent;
// list representation: 10 slots of 16 bits per bead slot (neighbour in bits 0-11, spring type in 12-15,
// 0xFFFF ends the list), or null
extern uint16_t (*adjacent_list)[10];
// the spring type new list entries receive
extern int spring_type;
// vertices with a higher index are held in the plane z = 0 by the relaxation (1000000: none)
extern int constrain_beyond;
// set by `cgraph`: the drawing spreads hues outward from vertex 0
extern bool graph_colour_flag;
// the spring type whose hue the list drawing gave the edges last (-1: none yet), kept between frames
extern int graph_last_spring_type_drawn;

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

// the knot drawing in graph mode (graphics only): the edges as cylinders (mode bit 2; hues spread from
// vertex 0 after `cgraph` in the matrix representation, by spring type in the list one, weak springs
// while drawn), a bead at every vertex (bit 16) and force arrows (bit 64); then the knot is clean
void draw_a_graph();
// n steps of graph mode's own relaxation (while main_looping): a central pull or push, the optional
// constant z force, springs along the edges (matrix: repulsion between all other pairs; list: springs
// with a rest length, weak ones scaled, no repulsion), each move clamped to max-dr; clears the colour
// flag. The caller refreshes the derived constants (update_constants) first.
void relax_graph(int n);

// rings of 5, 10, 20, ... vertices, each a cycle, each vertex joined to two of the next ring; option
// "constrain" holds the outer ring flat, "join" (list only) adds weak springs across it
void construct_penta_graph(int rings, const char* option, int npar);
// a random tree from vertex 0 with the given root branches, chain and branch probabilities and size
// limit (matrix representation only)
void construct_random_tree(int branches, int size, int npar, double p_continue, double p_branch);
// grows one branch of the tree from vertex
void random_tree(int vertex);
// the vertex listing on the console (and the coordinates to file when to_file); 0 when the file will
// not open
int print_graph_coords(const char* file, int to_file);

// writes the graph file of the current graph (with par_save_format 3 only "%f %f %f" lines); false when
// the representation has no storage or the write failed
bool write_graph(FILE* stream, const char* name);
// write_graph, then closes the stream
void save_graph_to_file(FILE* stream, const char* name);
// replaces the graph by the file's, read in the representation in force; the count is checked against the
// file's size, the capacity and the list's limits, and a bad file leaves the graph as it was
bool load_graph_from_file(const char* path);

// registers `cgraph`, `penta`, `tree` and `graph`
void DISPATCH_graph();
