// metafont.h — the knot written as a METAFONT letter: the writer's per-bead and per-crossing output,
// which reads the crossing marks of invariants/letter_marks.
#pragma once

// writes bead b of the letter's outline (kind 1: a marked bead)
void metafont_output_bead(int kind, int b);
// writes the stroke of kind (1 over, 2 under) through bead b
void metafont_output(int kind, int b);
