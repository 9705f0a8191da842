// The metadata dictionary: unique names in order of last addition, lookups, sorting and printing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/dictionary.h"
#include "support/printed.h"

namespace {

// Returns the names in list order, so one comparison checks both which pairs are present and how
// they are ordered.
std::vector<std::string> names(const Dictionary& d) {
    std::vector<std::string> out;
    for (const auto& p : d.all()) out.push_back(p.first);
    return out;
}

TEST(Dictionary, NewOneIsEmpty) {
    Dictionary d;
    EXPECT_EQ(d.size(), 0);
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(d.valueForName("anything"), "");
}

TEST(Dictionary, AddingAPresentNameMovesItToTheEnd) {
    Dictionary d;
    d.addPair("a", "1");
    d.addPair("b", "2");
    // Adding "a" again replaces its value and moves it behind "b", so the size stays 2.
    d.addPair("a", "3");
    EXPECT_EQ(names(d), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.valueForName("a"), "3");
    EXPECT_EQ(d.size(), 2);
    EXPECT_FALSE(d.empty());
    // names are case-sensitive
    d.addPair("A", "4");
    EXPECT_EQ(names(d), (std::vector<std::string>{"b", "a", "A"}));
    d.clear();
    EXPECT_TRUE(d.empty());
}

TEST(Dictionary, NumbersAreStoredAsText) {
    Dictionary d;
    d.addPair("half", 2.5);
    // An integer is stored without decimals, whereas a double gets six. That turns 1e-9 into
    // "0.000000" and rounds away the last digits of -1234567.0000004.
    d.addPair("neg", -7);
    d.addPair("tiny", 1e-9);
    d.addPair("big", -1234567.0000004);
    d.addPair(std::string("s"), std::string("t"));
    EXPECT_EQ(d.valueForName("half"), "2.500000");
    EXPECT_EQ(d.valueForName("neg"), "-7");
    EXPECT_EQ(d.valueForName("tiny"), "0.000000");
    EXPECT_EQ(d.valueForName("big"), "-1234567.000000");
    EXPECT_EQ(d.valueForName("s"), "t");
}

TEST(Dictionary, DeleteByNameOrFirstCharacterKeepsTheRestInOrder) {
    Dictionary d;
    for (const char* n : {"Host", "a", "HostName", "b", "h", "H", "c"}) d.addPair(n, "v");
    // Both ways of deleting start from the same seven names, so one of them works on a copy.
    Dictionary by_name = d;
    // The std::string form removes only the exact name, so "HostName" stays.
    by_name.deletePairs(std::string("Host"));
    EXPECT_EQ(names(by_name), (std::vector<std::string>{"a", "HostName", "b", "h", "H", "c"}));
    // The character form removes each name that begins with it: "Host", "HostName" and "H" go,
    // while "h" stays because case counts.
    d.deletePairs('H');
    EXPECT_EQ(names(d), (std::vector<std::string>{"a", "b", "h", "c"}));
}

TEST(Dictionary, SortOrdersByNameByteForByte) {
    Dictionary d;
    // Upper-case letters have lower byte values than lower-case ones, so "B" comes first, and "a"
    // precedes the longer "ab". Each name is also its own value, which lets the last check see
    // that values move along with their names.
    for (const char* n : {"b", "a", "c", "B", "ab"}) d.addPair(n, n);
    d.sort();
    EXPECT_EQ(names(d), (std::vector<std::string>{"B", "a", "ab", "b", "c"}));
    EXPECT_EQ(d.valueForName("ab"), "ab");
}

TEST(Dictionary, TigraPrintsTheValueOrNotSet) {
    Dictionary d;
    d.addPair("Creator", "someone");
    d.addPair("Blank", "");
    EXPECT_EQ(printed([&] { d.tigra("Creator"); }), "someone\n");
    EXPECT_EQ(printed([&] { d.tigra("Missing"); }), "not-set\n");
    // A name stored with an empty value prints the same as a name that is absent.
    EXPECT_EQ(printed([&] { d.tigra("Blank"); }), "not-set\n");
}

// One call of list() with its prefix and valuesOnly flag, and the exact text expected from it.
struct ListCase {
    const char* what;
    const char* prefix;
    bool valuesOnly;
    const char* output;
};
// All cases share the three pairs added in the test below. "Created" is added last and is printed
// last, so the output follows list order and not the alphabet.
const ListCase list_cases[] = {
    {"empty prefix lists every pair", "", false, "Creator: me\nHost: box\nCreated: today\n"},
    {"empty prefix ignores valuesOnly", "", true, "Creator: me\nHost: box\nCreated: today\n"},
    {"prefix selects, values only", "C", true, "me\ntoday\n"},
    {"prefix selects, with names", "C", false, "Creator: me\nCreated: today\n"},
    {"prefix longer than the name selects nothing", "Creators", true, ""},
    {"prefix is case-sensitive", "c", false, ""},
    {"whole name is its own prefix", "Host", true, "box\n"},
};

TEST(Dictionary, ListFormsInListOrder) {
    Dictionary d;
    d.addPair("Creator", "me");
    d.addPair("Host", "box");
    d.addPair("Created", "today");
    for (const auto& c : list_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(printed([&] { d.list(c.prefix, c.valuesOnly); }), c.output);
    }
}

TEST(Dictionary, LongPairsArePrintedWholeWithoutOverrunningTheBuffer) {
    // longer than both the console's single-line limit and the shared 800-byte buffer
    const std::string value(1500, 'v');
    Dictionary d;
    d.addPair("long", value.c_str());
    // The value is checked through each of the three printing paths: with its name, alone through
    // a prefix, and through tigra.
    EXPECT_EQ(printed([&] { d.list("", false); }), "long: " + value + "\n");
    EXPECT_EQ(printed([&] { d.list("l", true); }), value + "\n");
    EXPECT_EQ(printed([&] { d.tigra("long"); }), value + "\n");
}

TEST(Dictionary, CurrentKnotMetadataCopiesByValue) {
    // metasClassic is a global, so pairs left by earlier tests are cleared first.
    metasClassic.clear();
    metasClassic.addPair("Creator", "me");
    Dictionary copy = metasClassic;
    // Changing the original after the copy shows that the two share no pairs: the copy must still
    // say "me".
    metasClassic.addPair("Creator", "you");
    EXPECT_EQ(copy.valueForName("Creator"), "me");
    EXPECT_EQ(metasClassic.valueForName("Creator"), "you");
}

}  // namespace
