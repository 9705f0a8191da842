// components.h — acting on the current knot's components as a whole: deleting, keeping, opening and
// closing, hiding.
#pragma once

#include <cstdint>
#include <vector>

// the bits of a component record's flags
constexpr uint32_t component_selected_bit = 1;
constexpr uint32_t component_hidden_bit = 2;

// deletes component index ("last" the last one) through the object model, or with a prefix of "all"
// empties the knot after an undo snapshot; nargs below 1 gives the notice "needs an argument"; an index
// that is not a component does nothing, a word that is neither a number nor "all" or "last" complains
void delete_knot_component(int index, const char* word, int nargs);
// keeps component index alone through the object model; "!needs an argument" for nargs 0 and
// "!invalid parameter `%d'" for an index that is not a component
void keep_knot_component(int index, int nargs);
// after an undo snapshot deletes, from the last component down, every component whose selected bit
// is clear (keep non-zero) or set (keep zero)
void keep_delete_active_components(int keep);
// the body of open (value 0) and close (value 1): an array specification, "all", "info", "toggle",
// "A to B", no arguments (the report), "A B" or "A"; word1, word2 and the ints are the arguments'
void open_close_component(int value, const char* word1, const char* word2, int first_int, int second_int,
                          int third_int, int nargs);

// expands an array specification over the components and echoes the selection; ok false when it failed
std::vector<int> expand_and_echo(const char* spec, bool& ok);
// after an undo snapshot removes (drop_selected) or keeps only the selected components through the
// object model
void delete_or_keep_selected(const std::vector<int>& selected, bool drop_selected);
// sets or clears component c's hidden bit
void set_hidden(int c, bool hide);
