// canonical.h — the canonical NEWSUD code of a one-component lattice knot: the least code over the six
// triad frames, four quarter turns about z, both directions and every starting bead; and the self-test
// behind `getnews test`.
#pragma once

#include <string>
#include <vector>

// the number of triad frames the canonical search turns the knot to
constexpr int canonical_frames = 6;
// the knot, as it stands, turned to triad frame 0 .. 5, then four quarter turns about z, each in both
// directions and from every starting bead of the first beads: the NEWSUD code of every lattice position met
void collect_frame_codes(int frame, int beads, std::vector<std::string>& codes);
// the sort self-test: eight words sorted lexicographically on standard output
void sdfsd();

// --- NEWS codes as strings (one upper-case letter N E W S U D per unit step) ---
// drops every character that is not one of the six letters
void fix_news(std::string& code);
// the least code (byte order D < E < N < S < U < W) over the 24 rotations of the cube, optionally the
// point reflection (achiral), both directions and every cyclic shift, found by the fixed 32-turn walk
// through the rotations and every shift of each; code is cleaned first
void newsstand(std::string& code, bool achiral);
// the same result in linear time per orientation: each orientation's least cyclic shift (Booth)
void newsstand_fast(std::string& code, bool achiral);
// the canonical code of the engine's knot into out; false (out empty) with no knot
bool bfacf_news(std::string& out, bool achiral);
