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
