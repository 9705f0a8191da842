// wire_frame.h — the spun surface as a PostScript wire frame ("spun-knot.ps", drawing mode 102): the
// segments of one drawn frame go to a scratch file keyed by depth, then are written back to front.
#pragma once

#include <string>
#include <vector>

struct SpinSegment4d;

// the scratch file for one frame's segments; false (after the opener's complaint) when it cannot be made
bool open_PostScript_line_segment_file();
// the two segments of a shown record: corner 0 to 1 and corner 2 to 1, each keyed by its mid depth
void write_PostScript_line_segments(const SpinSegment4d& s);
// sorts the segments, writes "spun-knot.ps" with the prologues and removes the scratch file
void close_PostScript_line_segment_file();

// the lines in the order of a numeric sort: by the number that begins each line (leading blanks, a sign,
// digits and a point; anything else counts as 0), ties by the whole line byte by byte
void sort_lines_numerically(std::vector<std::string>& lines);
