// graph.h — graph mode over the graph form (model/graph.h): penta graphs, random trees, colouring,
// drawing and relaxing the graph, the coordinate listing and graph files.
#pragma once

#include <cstdio>

#include "foundation/registry.h"

// the spring type whose hue the list drawing gave the edges last (-1: none yet), kept between frames
extern int graph_last_spring_type_drawn;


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

