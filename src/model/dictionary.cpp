// dictionary.cpp — the metadata dictionary and its printed forms.
#include "model/dictionary.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "foundation/console.h"

// Keeps the metadata as text pairs in one vector and prints them. The addPair overloads all end in
// the string version, which deletes the old pair of that name before appending, so names stay
// unique and a lookup may stop at its first match. Printed lines pass through print_line, which
// picks the shared buffer or the long-text route by length. metasClassic is the shared instance
// for the current knot.
Dictionary metasClassic;

namespace {

// one printed line: through the shared buffer when it fits output_it, in pieces when it does not
void print_line(const std::string& line) {
    if (line.size() < static_cast<size_t>(output_it_limit)) {
        snprintf(comment, sizeof comment, "%s", line.c_str());
        output_it(comment);
    } else {
        output_long_text(line);
    }
}

bool begins_with(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void outputPair(const Dictionary::Pair& pair) { print_line(pair.first + ": " + pair.second + "\n"); }

void outputValue(const Dictionary::Pair& pair) { print_line(pair.second + "\n"); }

void Dictionary::addPair(const std::string& name, const std::string& value) {
    // The arguments must not refer to text inside this dictionary: the deletion can move or
    // destroy such a string before it is appended.
    deletePairs(name);
    pairs.emplace_back(name, value);
}

void Dictionary::addPair(const char* name, const char* value) {
    // Null pointers count as empty text, because building a std::string from null is undefined.
    addPair(std::string(name ? name : ""), std::string(value ? value : ""));
}

void Dictionary::addPair(const char* name, double value) {
    // to_chars is locale-free and gives what "%f" gives in the C locale
    char text[400];
    // The longest result, a sign, 309 digits, the point and six decimals, takes 317 characters, so
    // the buffer always suffices. The last byte is held back because to_chars writes no
    // terminator.
    const auto result = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6);
    *result.ptr = '\0';
    addPair(name, text);
}

void Dictionary::addPair(const char* name, int value) { addPair(name, std::to_string(value).c_str()); }

void Dictionary::deletePairs(const std::string& name) {
    std::erase_if(pairs, [&](const Pair& p) { return p.first == name; });
}

void Dictionary::deletePairs(char c) {
    std::erase_if(pairs, [&](const Pair& p) { return !p.first.empty() && p.first[0] == c; });
}

std::string Dictionary::valueForName(const std::string& name) const {
    for (const auto& p : pairs)
        if (p.first == name) return p.second;
    return "";
}

void Dictionary::tigra(const std::string& name) const {
    const std::string value = valueForName(name);
    print_line((value.empty() ? std::string("not-set") : value) + "\n");
}

void Dictionary::list(const std::string& prefix, bool valuesOnly) const {
    for (const auto& p : pairs) {
        // Without a prefix valuesOnly has no effect, and whole pairs are printed.
        if (prefix.empty()) {
            outputPair(p);
        } else if (begins_with(p.first, prefix)) {
            if (valuesOnly)
                outputValue(p);
            else
                outputPair(p);
        }
    }
}

void Dictionary::sort() { std::stable_sort(pairs.begin(), pairs.end()); }
