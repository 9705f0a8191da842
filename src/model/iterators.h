// iterators.h — the one definition of which beads start cylinders and which cylinder pairs count as
// adjacent, as loops that call a function for every cylinder or pair in a fixed order.
#pragma once

#include "foundation/vectors.h"
#include "model/arrays.h"

// called once per cylinder with its start bead and its component
using cylinder_function = void (*)(int bead, int component);
// called once per pair of cylinders, each named by its start bead and its component
using cylinder_pair_function = void (*)(int bead1, int component1, int bead2, int component2);

// the cylinder whose partners print_cylinder_pairs_nt prints; -1 for none
extern int print_cylinder_pairs_only_next_to;

// f(b, c) for every cylinder: components from 0 up, beads from first up
void for_all_cylinders(cylinder_function f);
// f(b, c, next, c) for every cylinder and the bead it runs to, in the order of for_all_cylinders
void for_all_pairs_of_adjacent_cylinders(cylinder_pair_function f);
// f(b1, c1, b2, c2) once for every pair of cylinders that share no bead, b1 before b2
void for_all_pairs_of_non_adjacent_cylinders(cylinder_pair_function f);
// f(b1, c1, b2, c2) for every pair of cylinders of two different components, c1 < c2
void for_all_pairs_of_non_adjacent_cylinders_diff_comp(cylinder_pair_function f);
// f(b1, L, b2, c2) for every cylinder of the last component L against every cylinder of the others
void for_all_pairs_of_cylinders_alt(cylinder_pair_function f);
// f(b1, c1, b2, c2) for the cylinder pairs of components c1 < c2 whose bounding boxes overlap
void for_all_pairs_of_cylinders_in_overlapping_components(cylinder_pair_function f);

// pair printer of the pairs command: "b1 (c1)  b2 (c2)"
void print_cylinder_pairs(int b1, int c1, int b2, int c2);
// pair printer of the pairs command: the partner of the watched cylinder and its component
void print_cylinder_pairs_nt(int b1, int c1, int b2, int c2);

// The loops themselves, for any callable: hot callers pass a lambda that the compiler can inline,
// the function-pointer forms above are these with a pointer. Bead neighbours are computed from the
// contiguous ranges rather than read from the link arrays: the same beads while the links are
// sound, and no reads through links that graph mode leaves empty. They allocate nothing; callbacks
// must not change the bead ranges or the closed flags while a loop runs.
namespace cylinders {

// last bead that starts a cylinder of component c; below links[c].first when c has none
inline int last_start(int c) {
    const FilamentC& l = links[c];
    if (l.closed) return l.last;
    return l.last > l.first ? l.last - 1 : l.last;  // an open bead alone has one cylinder, of length 0
}

// true when component c has at least one cylinder
inline bool has_cylinders(int c) { return last_start(c) >= links[c].first; }

template <class F>
void each_cylinder(F&& f) {
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first, e = last_start(c); b <= e; b++) f(b, c);
}

template <class F>
void each_adjacent_pair(F&& f) {
    for (int c = 0; c < number_of_components; c++) {
        const int first = links[c].first, last = links[c].last;
        for (int b = first, e = last_start(c); b <= e; b++) f(b, c, b < last ? b + 1 : first, c);
    }
}

// every cylinder b2 of components after c1 paired with b1 of c1
template <class F>
inline void pair_with_later_components(F& f, int b1, int c1) {
    for (int c2 = c1 + 1; c2 < number_of_components; c2++)
        for (int b2 = links[c2].first, e2 = last_start(c2); b2 <= e2; b2++) f(b1, c1, b2, c2);
}

template <class F>
void each_non_adjacent_pair(F&& f) {
    for (int c1 = 0; c1 < number_of_components; c1++) {
        const int first = links[c1].first, last = links[c1].last, e = last_start(c1);
        const bool within = last - first >= 3;  // three beads or fewer: every pair touches
        for (int b1 = first; b1 <= e; b1++) {
            // partners in c1 start two beads on, without wrapping past the end; the first
            // cylinder of a closed component stops short of the closing cylinder, which touches it
            if (within && b1 + 2 <= last) {
                const int t = links[c1].closed && b1 == first ? e - 1 : e;
                for (int b2 = b1 + 2; b2 <= t; b2++) f(b1, c1, b2, c1);
            }
            pair_with_later_components(f, b1, c1);
        }
    }
}

template <class F>
void each_pair_diff_comp(F&& f) {
    for (int c1 = 0; c1 + 1 < number_of_components; c1++)
        for (int b1 = links[c1].first, e = last_start(c1); b1 <= e; b1++) pair_with_later_components(f, b1, c1);
}

template <class F>
void each_pair_alt(F&& f) {
    const int L = number_of_components - 1;
    if (L < 1 || !has_cylinders(L)) return;
    for (int b1 = links[L].first, e = last_start(L); b1 <= e; b1++)
        for (int c2 = 0; c2 < L; c2++)
            for (int b2 = links[c2].first, e2 = last_start(c2); b2 <= e2; b2++) f(b1, L, b2, c2);
}

template <class F>
void each_pair_in_overlapping_components(F&& f) {
    for (int c1 = 0; c1 + 1 < number_of_components; c1++) {
        double max1[3] = {0, 0, 0}, min1[3] = {0, 0, 0};
        find_component_extent(max1, min1, c1);
        for (int c2 = c1 + 1; c2 < number_of_components; c2++) {
            double max2[3] = {0, 0, 0}, min2[3] = {0, 0, 0};
            find_component_extent(max2, min2, c2);  // recomputed per pair: no storage to allocate
            if (!bounding_box_overlap(min1, max1, min2, max2) || !has_cylinders(c1) || !has_cylinders(c2))
                continue;
            for (int b1 = links[c1].first, e1 = last_start(c1); b1 <= e1; b1++)
                for (int b2 = links[c2].first, e2 = last_start(c2); b2 <= e2; b2++) f(b1, c1, b2, c2);
        }
    }
}

}  // namespace cylinders
