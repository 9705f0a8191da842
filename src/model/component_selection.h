// component_selection.h — how commands name the components they act on: by name, by reserved word,
// by a bead relative to a component, or by array specifications ("0-2,5", "even"), and the one
// iterator that hands out the positions of a range of one component's beads.
#pragma once

#include <vector>

// 0 for a reserved word; 1 when index is null; else 1 with the first component named word in *index,
// or -1 in *index, a complaint and -1 when none is
int component_by_name(const char* word, int* index);
// number_of_components - 1 for a prefix of "last", - 2 for a prefix of "ntlast", otherwise fallback
int component_number_by_name(const char* word, int fallback);
// reads "F<n>", "L<n>", "M<n>" (either case) as the first, last or middle bead of component n into
// *index and returns 1; 0 after a complaint about n; any other word returns 1 and leaves *index
int get_bead_index(int* index, const char* word);
// true for "even", "odd", and texts of digits, ',' and '-' that begin and end with a digit and hold
// at least one ',' or '-'
bool isArraySpec(const char* text);
// the ascending distinct component indices an array specification selects within low .. high; ok
// tells whether it was read; an error prints its notice and selects nothing
std::vector<int> componentsFromArray(const char* text, bool& ok, int high, int low);
// starts the bead iterator over the a-th to the b-th bead of component c (1 the first, -1 the last);
// 0 after a complaint
int getComponent(int c, int a, int b);
// copies the iterator's next bead position into out and returns 1; 0 when it has none left
int getComponent(double out[3]);
