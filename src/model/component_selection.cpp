// component_selection.cpp — component lookups, array specifications and the component bead iterator.
#include "model/component_selection.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/strings.h"
#include "model/arrays.h"

namespace {

// words with a meaning of their own wherever a component is named; never taken as names
const char* const reserved_words[] = {"all",    "bead",   "us-bead", "minaccel", "downto",  "down",    "rrob",
                                      "rrobin", "open",   "random",  "collapse", "largest", "last",    "toggle"};

// The match is exact and case-sensitive, so "Last" or "las" can still be a component name.
bool is_reserved(const char* word) {
    for (const char* r : reserved_words)
        if (strcmp(word, r) == 0) return true;
    return false;
}

// the bead iterator of getComponent: delivers bead, steps by step, stops on reaching end
struct ComponentBeadIterator {
    bool active = false;
    int bead = 0;
    int step = 1;
    // One step beyond the last bead to deliver, so it is compared with but never read.
    int end = 0;
};
// There is one iterator for the whole program: starting a new range abandons the one in progress,
// so two ranges cannot be walked in turns.
ComponentBeadIterator bead_iterator;

// reads the n digits at text as a number; false when there are none or it exceeds 32 bits
bool read_number(const char* text, size_t n, int& value) {
    if (n == 0) return false;
    long long v = 0;
    for (size_t i = 0; i < n; i++) {
        if (!isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = 10 * v + (text[i] - '0');
        // Testing after each digit keeps v small enough that the next multiplication by 10 cannot
        // overflow long long, however many digits follow.
        if (v > INT_MAX) return false;
    }
    value = static_cast<int>(v);
    return true;
}

// adds the indices one piece of an array specification names; false after an error
bool read_piece(const char* piece, size_t n, int high, int low, std::vector<int>& selected) {
    // The searches are bounded by n, so only this piece is examined and no terminator is relied
    // on.
    const char* dash = static_cast<const char*>(memchr(piece, '-', n));
    int i = 0, j = 0;
    bool parsed_last = false;  // whether j, the piece's last number, was read
    bool good = false;
    if (!dash) {
        if (read_number(piece, n, j)) {
            parsed_last = true;
            good = j >= low && j <= high;
            if (good) selected.push_back(j);
        } else {
            output_it("bad array spec!\n");
        }
    } else {
        const size_t left = static_cast<size_t>(dash - piece), right = n - left - 1;
        // A second dash makes the piece malformed, so "1-2-3" is refused rather than read as 1 to
        // 2.
        const bool one_dash = memchr(dash + 1, '-', right) == nullptr;
        if (one_dash && read_number(piece, left, i) && read_number(dash + 1, right, j)) {
            parsed_last = true;
            if (i >= j) {
                output_it("bad array spec!\n");  // 3-3 and 5-2 name no range
            } else if (i >= low && j <= high) {
                for (int k = i; k <= j; k++) selected.push_back(k);
                good = true;
            }
        } else {
            output_it("bad array spec!\n");
        }
    }
    // Only a number above high is named in a notice; one below low fails silently. With high 4,
    // "2-7" reports index 7, and "7-5" prints the bad spec notice and then reports index 5.
    if (!good && parsed_last && j > high) {
        char line[48];
        snprintf(line, sizeof line, "no component with index %d\n", j);
        output_it(line);
    }
    return good;
}

}  // namespace

int component_by_name(const char* word, int* index) {
    // The reserved words are tested before the null index, so a call with null only asks whether
    // the word could be a name, without any search or complaint.
    if (is_reserved(word)) return 0;
    if (!index) return 1;
    // An empty word skips the search, which would otherwise match the first unnamed component.
    if (word[0])
        for (int c = 0; c < number_of_components; c++)
            if (strcmp(links[c].name, word) == 0) {
                *index = c;
                return 1;
            }
    *index = -1;
    complain("!no component with name `%s'", word);
    return -1;
}

int component_number_by_name(const char* word, int fallback) {
    // The result is not checked against the component count: an empty knot gives -1 here, and a
    // single component gives -1 for "ntlast". Callers must test the range.
    if (scom(word, "last")) return number_of_components - 1;
    if (scom(word, "ntlast")) return number_of_components - 2;
    return fallback;
}

int get_bead_index(int* index, const char* word) {
    const char letter = static_cast<char>(toupper(static_cast<unsigned char>(word[0])));
    // A digit must follow the letter directly, so words such as "first" or "L" count as something
    // else and leave *index alone. Text after the digits is ignored: "F2x" reads as F2.
    if ((letter != 'F' && letter != 'L' && letter != 'M') || !isdigit(static_cast<unsigned char>(word[1]))) return 1;
    const long read = strtol(word + 1, nullptr, 10);
    // Clamping before the narrowing keeps a huge number huge, so it fails the range test instead
    // of wrapping round to some valid component.
    const int n = read > INT_MAX ? INT_MAX : static_cast<int>(read);
    if (n < 0 || n >= number_of_components) {
        complain("!bad value (%d) for component number", n);
        return 0;
    }
    // The middle bead rounds down: beads 10 to 15 give 12.
    const FilamentC& l = links[n];
    *index = letter == 'F' ? l.first : letter == 'L' ? l.last : (l.first + l.last) / 2;
    return 1;
}

bool isArraySpec(const char* text) {
    if (strcmp(text, "even") == 0 || strcmp(text, "odd") == 0) return true;
    const size_t n = strlen(text);
    // This checks only the characters, not the grammar: "1--2" and "1,,2" pass here and are
    // refused later by read_piece, while a plain "7" is no specification because nothing joins it.
    if (n == 0 || !isdigit(static_cast<unsigned char>(text[0])) || !isdigit(static_cast<unsigned char>(text[n - 1])))
        return false;
    bool joined = false;
    for (size_t i = 0; i < n; i++) {
        if (text[i] == ',' || text[i] == '-')
            joined = true;
        else if (!isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return joined;
}

std::vector<int> componentsFromArray(const char* text, bool& ok, int high, int low) {
    std::vector<int> selected;
    ok = false;
    if (high < low) {
        output_it("nothing loaded\n");
        return selected;
    }
    ok = true;
    if (strcmp(text, "all") == 0 || strcmp(text, "even") == 0 || strcmp(text, "odd") == 0) {
        // For "all" the parity comes out as 1 but is not consulted, because the loop tests for the
        // letter a first.
        const int parity = text[0] == 'e' ? 0 : 1;
        for (int k = low; k <= high; k++)
            if (text[0] == 'a' || (k & 1) == parity) selected.push_back(k);
        return selected;
    }
    // These two words must be handled before the isArraySpec test, which would refuse them.
    if (strcmp(text, "first") == 0) return {low};
    if (strcmp(text, "last") == 0) return {high};
    if (!isArraySpec(text)) {
        ok = false;
        return selected;
    }
    // pieces between commas, empty ones included, read in order up to the first error
    for (const std::string& piece : explode(",", text, false))
        if (!read_piece(piece.data(), piece.size(), high, low, selected)) {
            // One bad piece discards what the earlier ones selected: with high 4, "0-2,9" selects
            // nothing.
            ok = false;
            selected.clear();
            return selected;
        }
    // std::unique drops only adjacent duplicates, so the sort has to come first: "2,0-2" collects
    // 2, 0, 1, 2 and ends as 0, 1, 2.
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    return selected;
}

int getComponent(int c, int a, int b) {
    if (c < 0 || c >= number_of_components) {
        complain("!no component with index %d", c);
        // A bad component number also ends any range still in progress.
        bead_iterator.active = false;
        return 0;
    }
    const int first = links[c].first;
    const int n = links[c].last - first + 1;
    for (const int k : {a, b})
        if (k == 0 || k > n || k < -n) {
            char text[120];
            snprintf(text, sizeof text, "!bad index of %d, must be in [1, %d] or [-1, %d]", k, n, -n);
            complain(text);
            return 0;
        }
    // Negative positions count from the end: with 10 beads, -1 becomes 10 and -3 becomes 8. Zero
    // was refused above, as it names no bead in either direction.
    const int from = a < 0 ? a + n + 1 : a;
    const int to = b < 0 ? b + n + 1 : b;
    bead_iterator.active = true;
    // Equal ends take the step -1, and since end then lies one below the bead, exactly one bead is
    // delivered.
    bead_iterator.step = from < to ? 1 : -1;
    bead_iterator.bead = first + from - 1;
    // A downward range that finishes on bead 0 gets end -1, which is harmless because end is only
    // compared.
    bead_iterator.end = first + to - 1 + bead_iterator.step;
    return 1;
}

int getComponent(double out[3]) {
    if (!bead_iterator.active) return 0;
    // the knot may have shrunk since the start: never read past the beads in use
    if (bead_iterator.bead < 0 || bead_iterator.bead >= number_of_beads) {
        bead_iterator.active = false;
        return 0;
    }
    for (int k = 0; k < 3; k++) out[k] = location[bead_iterator.bead][k];
    bead_iterator.bead += bead_iterator.step;
    // Stopping right after the last bead is copied makes the next call return 0.
    if (bead_iterator.bead == bead_iterator.end) bead_iterator.active = false;
    return 1;
}
