// Aliases: the "$N" substitution, the Tictionary store and its listing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "command/aliases.h"
#include "foundation/registry.h"
#include "support/printed.h"

namespace {

// Checks how alias arguments are put into a text and how the Tictionary stores, deletes and lists
// its entries. Table rows become the word array that the substitution takes, with the alias name
// in slot 0 and the arguments after it. Tests of the store itself use a local Tictionary, while
// listing and reset work on the shared aliasTable, so those tests clear it first; leftover entries
// would change the listed text and counts.
struct SubstitutionCase {
    const char* what;
    const char* text;
    std::vector<std::string> arguments;
    const char* expanded;
};

const SubstitutionCase substitution_cases[] = {
    {"arguments fill their placeholders", "translate $0 $1 0", {"1", "2"}, "translate 1 2 0"},
    {"a placeholder without an argument stays", "translate $0 $1 0", {"5"}, "translate 5 $1 0"},
    {"an argument without a placeholder is dropped", "translate $0 $1 0", {"1", "2", "3"}, "translate 1 2 0"},
    {"every occurrence is replaced", "$0-$0 $1", {"a", "b"}, "a-a b"},
    {"no arguments leave the text as it is", "echo $0", {}, "echo $0"},
    {"the eleventh argument is replaced whole, not as $1 and a digit",
     "$10 $1",
     {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"},
     "k b"},
    {"a replacement is not searched again by its own pair", "$0", {"$0x"}, "$0x"},
};

TEST(AliasSubstitution, PlaceholdersByTable) {
    for (const SubstitutionCase& c : substitution_cases) {
        char words[command_word_limit][command_word_size] = {};
        snprintf(words[0], sizeof words[0], "name");
        int npar = 0;
        // Arguments start at words[1], so $0 stands for words[1] and not for the name. For {"1",
        // "2"} npar ends at 2, which counts the arguments without the name.
        for (const std::string& argument : c.arguments) snprintf(words[++npar], sizeof words[0], "%s", argument.c_str());
        EXPECT_EQ(substitute_alias_arguments(c.text, words, npar), c.expanded) << c.what;
    }
}

TEST(AliasSubstitution, CurlyBracesBecomeDoubleQuotes) {
    // Braces are swapped one for one without pairing, so the stray "}{" turns into an empty quoted
    // word. The length stays the same, which lets the change happen in place.
    char text[] = "echo {a b} }{";
    aliasFixCurlyBraces(text);
    EXPECT_STREQ(text, "echo \"a b\" \"\"");
}

TEST(Tictionary, StoresTextsAndNumbersAndReplacesByName) {
    Tictionary t;
    EXPECT_TRUE(t.empty());
    t.addPair("a", "one");
    t.addPair("a", "two");
    t.addPair("r", 1.5);
    t.addPair("i", -7);
    // Four calls leave three entries, because the second "a" overwrote the first.
    EXPECT_EQ(t.size(), 3);
    EXPECT_EQ(t.valueForName("a"), "two");
    EXPECT_EQ(t.valueForName("r"), "1.500000");
    EXPECT_EQ(t.valueForName("i"), "-7");
    EXPECT_FALSE(t.exists("A"));
}

TEST(Tictionary, AskingForAMissingNameMakesAnEmptyEntry) {
    Tictionary t;
    // The lookup itself inserts the name, so code that must leave the table unchanged has to ask
    // exists() first.
    EXPECT_EQ(t.valueForName("ghost"), "");
    EXPECT_TRUE(t.exists("ghost"));
    EXPECT_EQ(t.size(), 1);
}

TEST(Tictionary, DeletesEphemeralEntriesAndByPrefix) {
    Tictionary t;
    t.addPair("keep", "1", false);
    t.addPair("gone", "2", true);
    t.addPair("go", "3");
    t.addPair("g", "4");
    t.deleteEphemeral();
    EXPECT_FALSE(t.exists("gone"));
    // "keep", "go" and "g" remain: an entry added without the third argument is not ephemeral.
    EXPECT_EQ(t.size(), 3);
    // An empty prefix deletes nothing, although every name could be said to start with it.
    t.deleteWithPrefix("");
    EXPECT_EQ(t.size(), 3);
    t.deleteWithPrefix("g");
    // "g" removes both "go" and the entry whose whole name equals the prefix.
    EXPECT_EQ(t.size(), 1);
    EXPECT_TRUE(t.exists("keep"));
}

TEST(Tictionary, ListsMatchingEntriesWithTheEphemeralMarkAndACount) {
    aliasTable.clear();
    aliasTable.addPair("ab", "x y", true);
    aliasTable.addPair("b", "z");
    EXPECT_EQ(printed([] { aliasTable.list("a"); }), "ab \"x y\" (e)\n1 alias\n");
    EXPECT_EQ(printed([] { aliasTable.list("q"); }), "0 aliases\n");
    const std::string all = printed([] { aliasTable.list(""); });
    // The entries are looked for one by one so that the test does not depend on their order; only
    // the count must come last, and "2 aliases\n" is 10 characters long.
    EXPECT_NE(all.find("ab \"x y\" (e)\n"), std::string::npos);
    EXPECT_NE(all.find("b \"z\"\n"), std::string::npos);
    EXPECT_EQ(all.substr(all.size() - 10), "2 aliases\n");
}

TEST(Tictionary, AListingLongerThanOneOutputCallIsPrintedWhole) {
    aliasTable.clear();
    const std::string value(300, 'v');
    aliasTable.addPair("long", value);
    EXPECT_EQ(printed([] { aliasTable.list(""); }), "long \"" + value + "\"\n1 alias\n");
}

TEST(Aliases, ResetDropsTheEphemeralOnesAndTheTrace) {
    aliasTable.clear();
    aliasTable.addPair("~t", "nop", true);
    aliasTable.addPair("p", "nop");
    // Set to a nonzero value first, so that the 0 below can only come from the reset.
    aliasDebug = 1;
    resetAliases();
    EXPECT_EQ(aliasDebug, 0);
    EXPECT_FALSE(aliasTable.exists("~t"));
    EXPECT_TRUE(aliasTable.exists("p"));
}

}  // namespace
