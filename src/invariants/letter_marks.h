// letter_marks.h — the crossing marks of a knot drawn as a letter: bead by bead, where the curve passes
// over or under another strand of its own component in the z projection, and where the middle of each
// stretch between crossings lies.
#pragma once

#include <vector>

// one bead's mark
struct BridgeMark {
    int other = -102;  // the bead that starts the other cylinder of this bead's crossing; −102 for none
    short number = 0;  // order along the curve from the start bead, from 1
    char type = 0;     // 0 none, 1 over, 2 under, 3 middle of a stretch between crossings
    char side = 0;     // 1 or 2, the crossing's orientation
};

// per bead, the marks of the last calculate_bridges
extern std::vector<BridgeMark> bridge_marks;

// tests cylinder i → i1 against j → j1 in the z projection: types 1 over, 2 under (0 and 0 for no
// crossing) and the crossing's side
void find_crossing(int i, int i1, int j, int j1, char* itype, char* jtype, char* side);
// the letter writer the marks are handed to: a marked bead of the outline (kind 1), and the stroke of
// kind (1 over, 2 under) through a bead; either may be null
struct LetterWriter {
    void (*bead)(int kind, int b) = nullptr;
    void (*stroke)(int kind, int b) = nullptr;
};

// marks the crossings and middles and hands them to the letter writer (mode 2); 1 on success, 0 when
// a cylinder would carry two crossings. The projected beads are left in the velocity storage.
int calculate_bridges(const char* file, int mode, const LetterWriter& writer = {});
