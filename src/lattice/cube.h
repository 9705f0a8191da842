// cube.h — CUBE records: a lattice component stored as its first vertex and one 3-bit code per unit step,
// the form of the native file's CUBE section and of binary lattice sequences; the bit stream that
// carries the codes; and the NEWSUD letter of a unit step.
#pragma once

#include <cstdio>

struct CubicLatticeKnot;

// bits taken from and put into a pending byte, least significant bit first
struct BitFile {
    FILE* fp = nullptr;
    int byte = 0;
    int count = 0;
};

void init_increment(BitFile& bf, FILE* fp);
int read_bit(BitFile& bf);
// a code 0 .. 7, its first bit the least significant
int read_increment(BitFile& bf);
// the step of the next code; false for 6 or 7
bool read_increment(int step[3], BitFile& bf);
void write_bit(int bit, BitFile& bf);
void write_increment(int code, BitFile& bf);
// false (after "bad increment (%d) (%d %d %d)" on the error stream) for a step that is not a unit step
bool write_increment(const int step[3], BitFile& bf);
bool read_ivector(int v[3], FILE* fp);
void write_ivector(const int v[3], FILE* fp);

// the upper-case letter N, E, W, S, U or D of a unit step (0,1,0), (1,0,0), (-1,0,0), (0,-1,0), (0,0,1),
// (0,0,-1) into *letter; false for any other step
bool get_newsud_dir(char* letter, const int step[3]);
// writes component comp of the bead arrays as one CUBE record; false when a step is not a unit step
// ("bad increment (%d) (%d %d %d)" on the error stream, the record left incomplete)
bool save_component_CUBE(FILE* fp, int comp);
// reads a CUBE section (tag already read) into the last component of the bead arrays; false on error,
// with number_of_beads unchanged
bool handle_CUBE_section(FILE* fp);
// reads one CUBE record, tag included, into points (x y z per vertex, room for max vertices); false at
// the end of the data or on error
bool input_CUBE(int* n, FILE* fp, double (*points)[3], int max);
// every component of a lattice knot as one CUBE record; false on a bad step
bool output_CUBE(FILE* fp, CubicLatticeKnot* clk);
