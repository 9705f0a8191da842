// iterators.cpp — the cylinder loops with a function pointer, and the pair printers of the pairs command.
#include "model/iterators.h"

#include <cstdio>

#include "foundation/console.h"

// Offers the inlined cylinder loops as ordinary functions taking a pointer, each passing its
// callback straight to the template, so both forms visit the same pairs in the same order. The two
// printers match the pair callback's signature and write one line per call to the console.
int print_cylinder_pairs_only_next_to = -1;

void for_all_cylinders(cylinder_function f) { cylinders::each_cylinder(f); }

void for_all_pairs_of_adjacent_cylinders(cylinder_pair_function f) { cylinders::each_adjacent_pair(f); }

void for_all_pairs_of_non_adjacent_cylinders(cylinder_pair_function f) { cylinders::each_non_adjacent_pair(f); }

void for_all_pairs_of_non_adjacent_cylinders_diff_comp(cylinder_pair_function f) {
    cylinders::each_pair_diff_comp(f);
}

void for_all_pairs_of_cylinders_alt(cylinder_pair_function f) { cylinders::each_pair_alt(f); }

void for_all_pairs_of_cylinders_in_overlapping_components(cylinder_pair_function f) {
    cylinders::each_pair_in_overlapping_components(f);
}

void print_cylinder_pairs(int b1, int c1, int b2, int c2) {
    // Four ints of at most 11 characters plus 9 of punctuation fit in 80.
    char line[80];
    snprintf(line, sizeof line, "%d (%d)  %d (%d)\n", b1, c1, b2, c2);
    output_it(line);
}

// With 7 watched, the pair 3 (0), 7 (1) prints "3 in comp 0"; pairs without bead 7 print nothing.
void print_cylinder_pairs_nt(int b1, int c1, int b2, int c2) {
    const int watched = print_cylinder_pairs_only_next_to;
    char line[80];
    if (b1 == watched)
        snprintf(line, sizeof line, "%d in comp %d\n", b2, c2);
    else if (b2 == watched)
        snprintf(line, sizeof line, "%d in comp %d\n", b1, c1);
    else
        return;
    output_it(line);
}
