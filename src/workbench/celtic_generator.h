// celtic_generator.h — the CelticGrid generator: grids on the faces of a box (and a star), with their
// neighbours found across the box's edges, handed to the designer as a polygonal mesh through the CELT
// reader.
#pragma once

#include <cstdio>
#include <vector>

namespace CelticGrid {

struct Cell {
    double corners[4][3];  // rotational order; side k from corner k to corner k + 1
    Cell* neighbours[4];   // across side k
    unsigned char iden[4]; // side of neighbour k that faces back
    int id;
};

extern Cell* cell;
extern int Ncells;

// four integers nx ny nz faces: the box grid becomes the designer's grid; always 0
int Grid(const std::vector<int>& values);
// the box's cells; false after "!couldn't get memory" when they are too many to hold, and when a stop
// was requested before they were all made
bool cube(int nx, int ny, int nz, int faces);
// false when a stop was requested before every cell was made
bool regular_grid(const double c0[3], const double c1[3], const double c2[3], const double c3[3], int nu, int nv,
                  Cell* cells);
// a fresh zeroed table of count cells; false, with none, after "!couldn't get memory"
bool create_cells(long long count);
void identify_cells(Cell* a, Cell* b);
// makes neighbours of every two cells that share a side, by comparing every pair (quadratic)
void slow_identify();
// the same neighbours as slow_identify, found through a hash of the sides' corners (linear); false,
// with the neighbours unset, when a stop was requested on the way
bool identify();
int equal_vector_within_tolerance(const double p[3], const double q[3]);
void write_celtic_polygonal_mesh(FILE* f);
void celtic_star(int nsectors, int m, double r, double s);
int find_out_what(const char* word);
void error_exit(const char* message);
void pgm_file(const char* name);

}  // namespace CelticGrid
