// dictionary.h — an ordered list of unique (name, value) text pairs: the metadata of a knot.
// Names compare byte for byte; adding a present name moves it to the end with its new value.
#pragma once

#include <string>
#include <utility>
#include <vector>

class Dictionary {
public:
    using Pair = std::pair<std::string, std::string>;

    // removes any pair of this name, then appends (name, value)
    void addPair(const std::string& name, const std::string& value);
    void addPair(const char* name, const char* value);
    // the value as "%f" text (six digits after the point)
    void addPair(const char* name, double value);
    // the value as decimal text
    void addPair(const char* name, int value);

    // removes every pair of this name; the rest keep their order
    void deletePairs(const std::string& name);
    // removes every pair whose name begins with c; the rest keep their order
    void deletePairs(char c);

    // value of the first pair of this name, or the empty text
    std::string valueForName(const std::string& name) const;
    // prints the value of name and a line end, or "not-set" when it is empty or missing
    void tigra(const std::string& name) const;
    // prints every pair; with a prefix only the pairs whose names begin with it, values alone on request
    void list(const std::string& prefix, bool valuesOnly) const;

    // removes all pairs
    void clear() { pairs.clear(); }
    // number of pairs
    int size() const { return static_cast<int>(pairs.size()); }
    // true when there are no pairs
    bool empty() const { return pairs.empty(); }
    // orders by name, then by value, byte for byte; stable
    void sort();

    // the pairs in their order, for copying and saving
    const std::vector<Pair>& all() const { return pairs; }

private:
    std::vector<Pair> pairs;
};

// prints "name: value\n"
void outputPair(const Dictionary::Pair& pair);
// prints "value\n"
void outputValue(const Dictionary::Pair& pair);

// the current knot's metadata (META section of the native file, the `meta` command)
extern Dictionary metasClassic;
