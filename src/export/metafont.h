// metafont.h — the knot written as a METAFONT letter: the character's head and file, the writer's
// per-bead and per-crossing output, which reads the crossing marks of invariants/letter_marks.
#pragma once

// the code of the last character written, -1 before the first
extern int metafont_last_character;

// writes bead b of the letter's outline (kind 1: with its two neighbours and the pen of the bead)
void metafont_output_bead(int kind, int b);
// writes the stroke through bead b between the nearest middles before and after it; erase 1 for the
// under-strand, which is erased before it is drawn again
void metafont_output(int erase, int b);
// `mf` [CHAR [FILE [MODE]]]: the knot as one character; word_is_number says CHAR was a number
// (code), else the first character of word is the character; nargs the count of given arguments
void output_metafont(int code, const char* word, bool word_is_number, const char* file, const char* mode,
                     int nargs);
