// linking.h — linking numbers and writhe read from the signs of the crossing list.
#pragma once

#include <cstddef>
#include <vector>

// the new linking-number method: only pairs of different components with overlapping boxes (default off)
extern bool use_new_linking_method;
// the unsigned total of the last full linking-number table, and the writhe of the last `writhe`
extern int lktwwr_hack_lk;
extern int lktwwr_hack_wr;

// the crossing signs of the diagram summed per pair of components: entry r × components + c (r ≤ c),
// twice the linking number off the diagonal; and the writhe (not summed by the new method)
struct LinkingTable {
    int components = 0;
    std::vector<int> signs;
    int writhe = 0;
    int at(int r, int c) const { return signs[static_cast<std::size_t>(r * components + c)]; }
};
// the table of the current knot, by the method use_new_linking_method chooses; the knot must have passed
// is_a_valid_link
LinkingTable linking_table();
// the writhe of the diagram, open components allowed (kept in lktwwr_hack_wr); 0, with valid false
// after the complaint, for a knot that is no valid link
int diagram_writhe(bool* valid = nullptr);
