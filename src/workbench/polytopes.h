// polytopes.h — the regular 4-D polytopes, read from "%dcell.ascii" files and drawn edge by edge
// through the 4-D projection.
#pragma once

#include <array>
#include <vector>

// the N of the file of each index: the six regular polytopes, then two further files
constexpr int polytope_cells[8] = {5, 8, 16, 24, 120, 600, 108, 109};

struct Polytope {
    int index = -1;  // the index loaded, -1 for none
    bool loaded = false;
    std::vector<std::array<double, 4>> vertices;  // x, y, z, w
    std::vector<std::array<int, 2>> edges;
};
extern Polytope polytope;

// draws one edge between two 4-D points (the drawing floor fills it in; null: nothing is drawn)
extern void (*polytope_segment_drawer)(const double a[4], const double b[4]);

// reads a polytope file into p; false when it cannot be opened
bool read_polytope(const char* name, Polytope& p);
// draws polytope index 0..7, reading its file when the index changes
void draw_N_cell(int index);
