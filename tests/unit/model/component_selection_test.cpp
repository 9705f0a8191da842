// Naming components: reserved words and names, bead specifications, the array-specification
// grammar with its notices, and the bead-range iterator.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/arrays.h"
#include "model/component_selection.h"

namespace {

// n components of `size` beads each, laid out one after the other; bead b sits at (b, 2b, 3b)
void make_knot(int n, int size) {
    // Allocation may print, and that output is of no interest to the tests.
    testing::internal::CaptureStdout();
    allocate_beads(100, 1);
    allocate_components(20, 1);
    testing::internal::GetCapturedStdout();
    // The counts are globals that outlive a test, so they are reset before the new components are
    // laid out.
    number_of_beads = number_of_components = 0;
    for (int c = 0; c < n; c++) {
        links[c].first = number_of_beads;
        // number_of_beads serves as both the running count and the index of the bead being placed.
        // When the loop ends it is one past the component's last bead, hence the - 1 below.
        for (int i = 0; i < size; i++, number_of_beads++)
            for (int k = 0; k < 3; k++) location[number_of_beads][k] = (k + 1) * number_of_beads;
        links[c].last = number_of_beads - 1;
        links[c].closed = 1;
        number_of_components++;
    }
    fix_next_prev_numbering();
}

// What one expansion yields: the selected component numbers, the success flag and the text printed
// on the way.
struct Expansion {
    std::vector<int> selected;
    bool ok;
    std::string printed;
};

// Expands a specification as if `components` components were loaded. The function under test takes
// the highest index instead of a count, so 0 components becomes -1, the "nothing loaded" case.
// e.ok has no value beforehand, so the callee must set it on every path.
Expansion expand(const char* text, int components) {
    Expansion e;
    testing::internal::CaptureStdout();
    e.selected = componentsFromArray(text, e.ok, components - 1, 0);
    e.printed = testing::internal::GetCapturedStdout();
    return e;
}

// One specification with the number of components it is read against, and the expected selection,
// flag and printed text.
struct ArrayCase {
    const char* what;
    const char* text;
    int components;
    std::vector<int> selected;
    bool ok;
    const char* printed;
};
// Whenever ok is false the selection is empty, so the numbers read before an error are dropped
// too. Reading stops after the first bad piece: "9,1--2" reports only the 9. A single piece can
// still give two notices, as "9-8" does for being descending and for ending at 8 with only 5
// components.
const ArrayCase array_cases[] = {
    {"numbers and a range", "0-2,5", 6, {0, 1, 2, 5}, true, ""},
    {"sorted, duplicates removed", "5,0-2,1", 6, {0, 1, 2, 5}, true, ""},
    {"range beyond the last component", "2-7", 5, {}, false, "no component with index 7\n"},
    {"number beyond the last component", "1,9", 5, {}, false, "no component with index 9\n"},
    {"an error stops the reading", "9,1--2", 5, {}, false, "no component with index 9\n"},
    {"descending range", "3-1", 5, {}, false, "bad array spec!\n"},
    {"empty range", "3-3", 5, {}, false, "bad array spec!\n"},
    {"descending beyond the end", "9-8", 5, {}, false, "bad array spec!\nno component with index 8\n"},
    {"empty piece", "1,,2", 5, {}, false, "bad array spec!\n"},
    {"two dashes", "1--2", 5, {}, false, "bad array spec!\n"},
    {"empty number of a range", "1-,2", 5, {}, false, "bad array spec!\n"},
    {"number beyond 32 bits", "1,99999999999", 5, {}, false, "bad array spec!\n"},
    {"range ends beyond 32 bits", "1-2147483648", 5, {}, false, "bad array spec!\n"},
    {"all", "all", 4, {0, 1, 2, 3}, true, ""},
    {"even", "even", 5, {0, 2, 4}, true, ""},
    {"odd", "odd", 5, {1, 3}, true, ""},
    {"odd of one component", "odd", 1, {}, true, ""},
    {"first", "first", 4, {0}, true, ""},
    {"last", "last", 4, {3}, true, ""},
    {"keywords are exact", "All", 4, {}, false, ""},
    {"a plain number is no specification", "2", 4, {}, false, ""},
    {"other words fail silently", "1,x", 4, {}, false, ""},
    {"nothing loaded", "0-2", 0, {}, false, "nothing loaded\n"},
    {"nothing loaded, whatever the text", "all", 0, {}, false, "nothing loaded\n"},
};

TEST(ComponentSelection, ArraySpecifications) {
    for (const ArrayCase& k : array_cases) {
        SCOPED_TRACE(k.what);
        const Expansion e = expand(k.text, k.components);
        EXPECT_EQ(e.selected, k.selected);
        EXPECT_EQ(e.ok, k.ok);
        EXPECT_EQ(e.printed, k.printed);
    }
}

TEST(ComponentSelection, IsArraySpec) {
    // Only the shape is judged here, not the meaning: "3-1", "1,,2" and "1--2" count as array
    // specifications although expanding them fails with "bad array spec!".
    for (const char* yes : {"even", "odd", "0-2,5", "1,2", "3-1", "1,,2", "1--2", "12-345"})
        EXPECT_TRUE(isArraySpec(yes)) << yes;
    // A numeric specification needs a comma or dash and has to begin and end with a digit, so "7",
    // ",1" and "1,2-" fail. Of the keywords only "even" and "odd" pass; "all", "first" and "last"
    // do not, although componentsFromArray expands them.
    for (const char* no : {"", "7", "all", "first", "last", "Even", "-1,2", "1,2-", "1,a", "1 ,2", ",1"})
        EXPECT_FALSE(isArraySpec(no)) << no;
}

TEST(ComponentSelection, ComponentByName) {
    make_knot(3, 2);
    snprintf(links[1].name, sizeof links[1].name, "%s", "ring");
    snprintf(links[2].name, sizeof links[2].name, "%s", "last");  // a reserved word stays reserved
    // No component has index 7, so finding it unchanged afterwards proves that reserved words
    // leave the output alone.
    int index = 7;
    for (const char* reserved : {"all", "bead", "us-bead", "minaccel", "downto", "down", "rrob", "rrobin", "open",
                                 "random", "collapse", "largest", "last", "toggle"}) {
        // The result has three values: 0 for a reserved word, 1 for a name that is accepted, and
        // -1 for a name that no component has.
        EXPECT_EQ(component_by_name(reserved, &index), 0) << reserved;
        EXPECT_EQ(component_by_name(reserved, nullptr), 0) << reserved;
    }
    EXPECT_EQ(index, 7);
    // With a null pointer no lookup takes place: any word that is not reserved gives 1, even
    // though no component is called "anything".
    EXPECT_EQ(component_by_name("anything", nullptr), 1);
    EXPECT_EQ(component_by_name("ring", &index), 1);
    EXPECT_EQ(index, 1);

    testing::internal::CaptureStdout();
    EXPECT_EQ(component_by_name("rin", &index), -1);  // names match exactly
    // Unlike a reserved word, a failed lookup does overwrite the index, with -1.
    EXPECT_EQ(index, -1);
    EXPECT_EQ(component_by_name("", &index), -1);  // the unnamed components are not found by ""
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " *** no component with name `rin'\n *** no component with name `'\n");
}

TEST(ComponentSelection, ComponentNumberByName) {
    make_knot(5, 1);
    // The second argument is the fallback, returned when the word is not recognised. Nine lies
    // outside the five components, so it can't be mistaken for a real answer.
    EXPECT_EQ(component_number_by_name("last", 9), 4);
    // Beginnings of the words are accepted as well: "la" works like "last" and "nt" like "ntlast",
    // the one before the last. A longer word such as "lastly" gets the fallback, and so does the
    // empty string.
    EXPECT_EQ(component_number_by_name("la", 9), 4);
    EXPECT_EQ(component_number_by_name("ntlast", 9), 3);
    EXPECT_EQ(component_number_by_name("nt", 9), 3);
    EXPECT_EQ(component_number_by_name("lastly", 9), 9);
    EXPECT_EQ(component_number_by_name("", 9), 9);
}

TEST(ComponentSelection, BeadSpecifications) {
    make_knot(2, 10);  // component 1 runs from bead 10 to bead 19
    struct {
        const char* word;
        // The middle bead rounds down: (10 + 19) / 2 gives 14 for M1 and (0 + 9) / 2 gives 4 for
        // m0. The letter may be in either case.
        int index;
    } const cases[] = {{"F1", 10}, {"L1", 19}, {"M1", 14}, {"f0", 0}, {"l0", 9}, {"m0", 4}};
    for (const auto& k : cases) {
        int index = -5;
        EXPECT_EQ(get_bead_index(&index, k.word), 1) << k.word;
        EXPECT_EQ(index, k.index) << k.word;
    }
    // Words that are not bead specifications also return 1 but leave the index untouched. The
    // return value alone therefore does not tell whether a bead was found; a caller has to look at
    // the index too.
    for (const char* other : {"12", "F", "Fx", "X1", "", "first"}) {
        int index = -5;
        EXPECT_EQ(get_bead_index(&index, other), 1) << other;
        EXPECT_EQ(index, -5) << other;
    }
    testing::internal::CaptureStdout();
    int index = -5;
    EXPECT_EQ(get_bead_index(&index, "L2"), 0);
    // A number too large for an int is reported as 2147483647 instead of wrapping round to some
    // valid component.
    EXPECT_EQ(get_bead_index(&index, "m99999999999"), 0);
    EXPECT_EQ(index, -5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " *** bad value (2) for component number\n *** bad value (2147483647) for component number\n");
}

// the x coordinates of the beads the iterator delivers, which are the bead numbers
std::vector<int> deliver() {
    // The iterator keeps its position between calls, outside this function, so draining it here
    // leaves it spent until the three-argument getComponent starts a new range.
    std::vector<int> beads;
    double p[3];
    while (getComponent(p)) beads.push_back(static_cast<int>(p[0]));
    return beads;
}

TEST(ComponentSelection, BeadRanges) {
    make_knot(2, 5);  // component 1 holds beads 5 to 9
    EXPECT_TRUE(deliver().empty());  // never started
    // Bead indices count from 1 at the component's start and from -1 at its end, so 1 and -1 stand
    // for beads 5 and 9. When the first index lies after the second, the beads come in reverse.
    EXPECT_EQ(getComponent(1, 1, -1), 1);
    EXPECT_EQ(deliver(), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(deliver().empty());  // spent
    EXPECT_EQ(getComponent(1, -1, 1), 1);
    EXPECT_EQ(deliver(), (std::vector<int>{9, 8, 7, 6, 5}));
    EXPECT_EQ(getComponent(0, 2, 4), 1);
    EXPECT_EQ(deliver(), (std::vector<int>{1, 2, 3}));
    // The same index twice is a range of one bead: -2 is the last but one, bead 8.
    EXPECT_EQ(getComponent(1, -2, -2), 1);
    EXPECT_EQ(deliver(), (std::vector<int>{8}));

    // a bad bead index leaves a running iterator as it was; a bad component stops it
    EXPECT_EQ(getComponent(1, 1, 3), 1);
    testing::internal::CaptureStdout();
    // The three bad indices are 0, which belongs to neither numbering, and one step past the end
    // in each direction. They are tried as first and as second index.
    EXPECT_EQ(getComponent(1, 0, 3), 0);
    EXPECT_EQ(getComponent(1, 6, 1), 0);
    EXPECT_EQ(getComponent(1, 1, -6), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " *** bad index of 0, must be in [1, 5] or [-1, -5]\n"
              " *** bad index of 6, must be in [1, 5] or [-1, -5]\n"
              " *** bad index of -6, must be in [1, 5] or [-1, -5]\n");
    // The range started before the three refusals is still intact and delivers its beads from the
    // beginning.
    EXPECT_EQ(deliver(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(getComponent(1, 1, 3), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(getComponent(2, 1, 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** no component with index 2\n");
    EXPECT_TRUE(deliver().empty());
}

TEST(ComponentSelection, BeadRangeStopsWhenTheKnotShrinks) {
    make_knot(2, 5);
    EXPECT_EQ(getComponent(1, 1, -1), 1);
    double p[3];
    EXPECT_EQ(getComponent(p), 1);
    // Bead 5 has already been delivered. The iterator must compare with the current bead count on
    // each step: bead 6 is still below 7, while bead 7 no longer exists and ends the range.
    number_of_beads = 7;  // beads 7 to 9 are gone
    EXPECT_EQ(deliver(), (std::vector<int>{6}));
}

}  // namespace
