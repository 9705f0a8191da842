// tangle_arena.h — calculator tangles into the current knot: the strands of the top tangles on the stack
// become components (open where they end in free ends, closed where they run back into themselves).
#pragma once

// set only while a template fill is copied in: the knot is then not re-centred
extern int tangle_keep_position;
// 1 while the calculator runs interactively (program mode 4)
extern int interactive_tc;

// replaces the knot by the top n tangles' strands and pops them; false after a refusal, which leaves
// the stack and the knot as they were
bool copy_tangles_to_arena(int n);
