// knot_distance.h — the knot-distance graph: a table of 1504 knots (most of them two-bridge knots p/q)
// and a relation "one crossing change apart" between them read from a compressed bit file. From these it
// writes command scripts that draw a graph of knots as a link: the neighbours of one knot, all shortest
// paths between two knots, or the relation among the first n knots. It runs no command line: the script
// becomes its output lines, which the tangle solver's front end runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KnotDistance {

constexpr int table_size = 1504;
// bytes of the packed relation: 1504 x 1504 bits
constexpr int relation_bytes = table_size * table_size / 8;
// q of a slot that holds a knot that is not rational
constexpr int non_rational = -3;

// Main's flag bits (flag_compressed: the relation file is the compressed form; Main does not read it)
constexpr int flag_debug = 2, flag_compressed = 4, flag_graph = 8, flag_neighbours = 16, flag_shortest = 32, flag_by_slot = 64,
              flag_flat = 128, flag_names = 256;

// reads an LZWE file into a malloc'd buffer of its decoded bytes (size in *size), or null; the composition
// root installs the file codec's reader
using FileDecoder = uint8_t* (*)(const char* path, int* size, bool verbose);
extern FileDecoder decoder;

// the last error (emptied by every Main), the output lines of the last Main (the loader's line, then the
// script), and the folder that receives the images and annotation files (empty: none is written)
extern std::string error;
extern std::vector<std::string> output;
extern std::string scratch_folder;
// cleared by a flat shortest-path graph and never set again
extern bool embed_in_3D;

// the knot table: p and q of every slot (built on first use)
const int* p_table();
const int* q_table();
void init_globals();
void init_globals2();

// a: a, b, flags, c, d, n (two required); true on success
bool Main(const std::vector<int>& arguments, const std::string& distance_file);
// loads the relation; true on success
bool readDistanceFile(const std::string& file);
// true while the relation is in memory
bool relation_loaded();
// M[i][j] of the loaded relation (false when not loaded or out of range)
bool one_step(int i, int j);
void errorAbort(const std::string& text);

bool makeGraph(int a, int b, const int* p, const int* q, int flags, int c, int d, const std::string& folder, int n);

// one node of the path search
struct Node {
    int flag = 0, level = 0, distance_a = 0, distance_b = 0, p = 0, q = 0, index = 0;
    unsigned char rational = 0;
    Node* next = nullptr;
    Node* parent = nullptr;
    double position[3] = {0, 0, 0};
    int rank = 0;
};
// the shortest-path search between slots A and B: the distance, the nodes on shortest paths (count) and the
// edge matrix (n x n, 1 on an edge); empty after an error
std::vector<Node> find_shortest_path(int& distance, int& count, int n, int A, int B, const int* p, const int* q,
                                     std::vector<unsigned char>& edges);

// the slot of the rational knot p/q, or -1 with ok false (q may be changed to the slot's q)
int check_for_rational(const int* p_tab, const int* q_tab, int p, int& q, bool& ok);

// the name of p/q into text ("S(p,q)" for an unnamed two-bridge knot); command gets the load command when
// given. False when p/q is not an entry
bool abcr_name(std::string& text, std::string* command, int flags, int p, int q);
// the short form: "p/q (c.n)"
bool abcr_name(std::string& text, int p, int q);

// the crossing number of N(p/q): the sum of its positive continued-fraction terms (0 for p = 0)
int crossing_number(int p, int q);
// the rational knots one step from the knot of slot, in slot order (the relation must be loaded)
std::vector<int> neighbour_slots(int slot);

}  // namespace KnotDistance
