// fraction_zoo.h — the fractions the tangle solver's zoos show: the named knot and link tables read from
// the fraction files, and the rational zoos filled from the tangle enumerator or the distance search.
#pragma once

#include <string>
#include <utility>
#include <vector>

// one named fraction of a table; a '*' or '^' in the file's name marks it (shown mirrored)
struct FractionEntry {
    std::string name;     // without the marks
    std::string display;  // the name, with "*" appended when marked
    int p = 0, q = 0;
    int marked = 0;
};
struct FractionTable {
    int count = 0;
    std::vector<FractionEntry> entries;
    std::string file;
};
// 0 knots ("ConwayFractions.txt"), 1 links ("ConwayFractionsLinks.txt")
extern FractionTable fzoo[2];
extern int current_fzoo;
// the most fractions a table may hold
constexpr int fraction_table_limit = 10220;

// the count of the current table, read on first use; 0 after a failure (the table is then empty)
int read_fractions();
// the entry of p/q in the current table, or null (also while name lookup is off)
const FractionEntry* find_fraction(int p, int q);
// name lookup of fractions in the current table (1 by default)
extern int rpath_show_rolfsen;

// a zoo of fractions; on-demand zoos are filled page by page from the tangle enumerator
struct RatZoo {
    int count = 0;
    int start = 0;     // the first entry shown
    int current = 0;   // the entry picked last (distance zoo)
    int on_demand = 0;
    std::vector<int> numerators, denominators;
};
extern RatZoo* distZoo;
extern RatZoo* f1g1Zoo;
extern RatZoo* f2g2Zoo;
// the zoo being filled
extern RatZoo* tangZoo;
// makes the three zoos when they do not exist yet
void make_rat_zoos();

// old form: n pairs of 4-byte ints in host order from the file along the read path; false after a complaint
bool tsolver_read_fractions(const char* file, int n, RatZoo* zoo);
// new form: n pairs from the vector; false after a complaint
bool tsolverReadFractions(const std::vector<std::pair<int, int>>& pairs, int n, RatZoo* zoo);

// the zoo settings: which zoo the grid shows (tsolver_which_zoo, tangles/tsolver_zoo.h), the pair a pick of
// the fraction tables sets (0 A/B, 1 Z/V, 2 f1/g1, 3 f2/g2), the first entry shown per target, the zoo-mode
// radio
extern int which_fraction_to_set;
extern int tsolver_load_zoo_index[4];
extern int tsolver_fzoo_mode;
// the zoo-mode radio: clears the four start indices; 1 the knot table, 2 the link table
void set_tsolver_fzoo_mode(int item, int value);
