// sequence.h — knot sequences: files of many knots read one after another into the bead arrays, in six
// formats (binary CUBE records, native files, 3-D coordinates, Yrda step codes, short paths, text
// lattice lines), and the sequence the lattice engine writes its knots into.
#pragma once

#include <cstdio>
#include <string>

enum class SequenceFormat { none, binary, native, three_d, yrda, short_path, text_lattice };

extern FILE* sequence_fp;
// the open sequence's name; empty when none
extern std::string sequence_name;
extern SequenceFormat sequence_format;
// the reader of the open sequence: loads the next knot, true when it did
extern bool (*sequence_next)();
// set when the sequence being read has ended (and while none is open); cleared when one is opened
extern unsigned char sequence_ended;
extern int sequence_knot_number;
extern unsigned char sequence_pairs;
extern unsigned char sequence_pairs_requested;
extern int* sequence_values;
extern int sequence_max_values;
extern FILE* fp_write_sequence;
// the reader of native knot files, which the file floor provides
extern bool (*sequence_read_native)();

// the format of a file's first 12 bytes and the rest of the line they end in
SequenceFormat sequence_format_of(const char* head, size_t length);
// opens a sequence and loads its first knot; false after a complaint
bool open_sequence(const char* name);
void close_sequence();
bool open_write_sequence(const char* name);
// the bead capacity of the text lattice reader: 3 n + 22 values
void set_sequence_max_vertices(int n);

bool sequence_next_binary();
bool sequence_next_3d();
bool sequence_next_Yrda();
bool sequence_next_short_path();
bool sequence_next_clk_text();
