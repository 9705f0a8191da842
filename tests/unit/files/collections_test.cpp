// The knot table's numbering and names, its random draws, the special collection's spacing, zoos made from
// folders and written as movies, and the file catalogue fixing writes.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "command/files/catalogue_fix_commands.h"
#include "files/table.h"
#include "files/zoos.h"
#include "foundation/random.h"
#include "knot_files_support.h"
#include "support/complaints.h"
#include "support/printed.h"

using namespace knot_files;
using namespace knot_fixture;

namespace {

// The null arguments are results the caller does not want. The name starts as "unset", so a call
// that left it untouched would show up in the comparison.
std::string table_name(int n) {
    char name[table_name_size] = "unset";
    rolfsen_table(n, nullptr, nullptr, nullptr, name);
    return name;
}

// The catalogue choice, the name style, the cached lists and the zoos are globals that outlive a
// test. They are reset both before and after each one, so no test depends on which ran earlier.
class Collections : public KnotFileTest {
protected:
    void SetUp() override {
        KnotFileTest::SetUp();
        zoo_catalogue = 1;
        catalog_writhe_names = false;
        forget_catalogue_lists();
        zooInit();
    }
    void TearDown() override {
        zoo_catalogue = 1;
        catalog_writhe_names = false;
        forget_catalogue_lists();
        zooInit();
        KnotFileTest::TearDown();
    }
};

// The table runs by component count: entries 1 to 250 are knots, 251 to 342 have two components,
// 343 to 378 three, 379 to 383 four, and 384 has five. The cases sit on both sides of these
// borders, where an off-by-one would show.
TEST(KnotTable, NumbersAndNamesEveryClass) {
    const struct {
        int n;
        const char* name;
        int crossings, number, components;
    } cases[] = {
        {1, "0.1", 0, 1, 1},     {2, "3.1", 3, 1, 1},     {3, "4.1", 4, 1, 1},     {250, "10.165", 10, 165, 1},
        {251, "0.2.1", 0, 1, 2}, {252, "2.2.1", 2, 1, 2}, {342, "9.2.61", 9, 61, 2}, {343, "0.3.1", 0, 1, 3},
        {378, "9.3.21", 9, 21, 3}, {379, "0.4.1", 0, 1, 4}, {383, "9.4.1", 9, 1, 4}, {384, "0.5.1", 0, 1, 5},
    };
    for (const auto& c : cases) {
        char name[table_name_size];
        int x = -1, k = -1, comps = -1;
        ASSERT_EQ(rolfsen_table(c.n, &x, &k, &comps, name), 1);
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(x, c.crossings) << c.n;
        EXPECT_EQ(k, c.number) << c.n;
        EXPECT_EQ(comps, c.components) << c.n;
    }
    catalog_writhe_names = true;
    EXPECT_EQ(table_name(2), "3_1");
    EXPECT_EQ(table_name(252), "2_2_1");
    catalog_writhe_names = false;
    // Catalogue 1 stands last on purpose of order: this test does not use the fixture, and the
    // final pass leaves zoo_catalogue at 1, the value the fixture also sets.
    for (const auto& [catalogue, prefix] : {std::pair{2, "ms/"}, {4, "mseq/"}, {8, "mscl/"}, {1, ""}}) {
        zoo_catalogue = catalogue;
        EXPECT_EQ(table_name(2), std::string(prefix) + "3.1");
    }
    for (int n : {0, 385, -3})
        EXPECT_EQ(printed([&] { EXPECT_EQ(rolfsen_table(n, nullptr, nullptr, nullptr, nullptr), 0); }),
                  "index must be in the range from 1 to 384\n");
}

// the entry numbers `knot WORD` draws, from its verbose prefix
std::set<int> drawn(const char* line, int times) {
    // Runs the command repeatedly and keeps the distinct entry numbers. A run without the numbered
    // prefix adds nothing, so a refused draw gives an empty set. The numbers depend on the random
    // state, which the tests seed first.
    std::set<int> numbers;
    static const std::regex number("^ *([0-9]+): ");
    for (int i = 0; i < times; i++) {
        const std::string said = run(line);
        std::smatch m;
        if (std::regex_search(said, m, number)) numbers.insert(std::stoi(m[1]));
    }
    return numbers;
}

// a small closed square as the file of table entry n
void put_entry(int n) { put(table_name(n), "4\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n"); }

TEST_F(Collections, RandomKindsDrawFromTheirClasses) {
    // the ends of every class, and all five four-component entries
    for (int n : {1, 2, 250, 251, 342, 343, 378, 379, 380, 381, 382, 383}) put_entry(n);
    sRandSimple(11);
    const std::set<int> four = drawn("knot 4", 200);
    EXPECT_EQ(four, (std::set<int>{379, 380, 381, 382, 383}));
    // Entry 1 has a file too, yet `knot 1` must start at 2: the unknot is not among the knots
    // drawn. `link` covers two to four components, and a bare `knot` may give entry 1 as well.
    const std::set<int> knots = drawn("knot 1", 300);
    EXPECT_GE(*knots.begin(), 2);
    EXPECT_LE(*knots.rbegin(), 250);
    const std::set<int> links_drawn = drawn("link", 300);
    EXPECT_GE(*links_drawn.begin(), 251);
    EXPECT_LE(*links_drawn.rbegin(), 383);
    const std::set<int> any = drawn("knot", 300);
    EXPECT_GE(*any.begin(), 1);
    EXPECT_LE(*any.rbegin(), 383);
}

TEST_F(Collections, RandomDrawsTakeOnlyEntriesWhoseFileIsFound) {
    for (int n : {2, 7, 252, 344}) put_entry(n);
    sRandSimple(5);
    EXPECT_EQ(drawn("knot 1", 100), (std::set<int>{2, 7}));
    // A kind of -1 draws from the links, here one of two and one of three components, and 0 draws
    // from knots and links together.
    EXPECT_EQ(drawn("knot -1", 100), (std::set<int>{252, 344}));
    EXPECT_EQ(drawn("knot 0", 200), (std::set<int>{2, 7, 252, 344}));
    ComplaintCollector seen;
    // A known knot is put in place before the draw that must fail, so the bead count at the end
    // shows that a refused draw leaves the current knot alone.
    make_knot({chain(6)}, 2000);
    EXPECT_EQ(drawn("knot 4", 1), std::set<int>{});
    ASSERT_EQ(seen.seen().size(), 1u);
    EXPECT_EQ(seen.seen()[0], "!no file of table entries 379 to 383 (`0.4.1' to `9.4.1') found");
    EXPECT_EQ(number_of_beads, 6);
}

TEST_F(Collections, TheSpecialCollectionSpacesItsEntries) {
    std::string list;
    for (int i = 0; i < 8; i++) {
        make_knot({chain(2 + i)}, 2000);
        const std::string file = "s" + std::to_string(i) + ".txt";
        run(("save " + file).c_str());
        list += file + "\n";
    }
    // The list ends with a two-letter line and an empty one. Neither is counted: the first load
    // reports 8 entries, one for each saved file.
    put("SpecialCollection.txt", list + "ab\n\n");
    sRandSimple(5);
    std::vector<std::string> loaded;
    static const std::regex from("loaded from `(s[0-9]\\.txt)'");
    for (int i = 0; i < 60; i++) {
        const std::string said = run("knot special");
        if (i == 0) {
            EXPECT_NE(said.find("8 knots & links loaded from the special collection\n"), std::string::npos);
        }
        std::smatch m;
        ASSERT_TRUE(std::regex_search(said, m, from)) << said;
        loaded.push_back(m[1]);
    }
    // threshold 6: an entry comes back only after at least six other loads
    for (size_t i = 0; i < loaded.size(); i++)
        for (size_t j = i + 1; j < loaded.size() && j <= i + 6; j++) EXPECT_NE(loaded[i], loaded[j]) << i << " " << j;
}

TEST_F(Collections, TheManifestGivesFileNamesOnly) {
    fs::create_directories("newcd");
    make_knot({square()}, 2000);
    run("save sq.k");
    // a separator in the name reaches the loader as part of the name, never the decoder
    put("newcd/a;b.k", bytes("sq.k"));
    put("newcd/Manifest.txt", "a;b.k\n");
    EXPECT_EQ(run("knot newcd"), "found 1 knots in newcd catalogue\nknot loaded from `newcd/a;b.k'\n");
    // The list of the first run is remembered, so it has to be dropped before the rewritten
    // manifest can take effect. An empty manifest then counts as 0 knots and draws a complaint.
    forget_catalogue_lists();
    put("newcd/Manifest.txt", "");
    ComplaintCollector complaints;
    EXPECT_EQ(run("knot newcd"), "found 0 knots in newcd catalogue\n *** no knots in newcd catalogue\n");
}

TEST_F(Collections, DistinctDrawsEndWhenTheyRunOut) {
    sRandSimple(2);
    // There is room for ten numbers, but just five entries have four components. Five draws that
    // fill the whole set prove there was no repeat, and the sixth finds nothing new and returns
    // -1.
    init_random_knot_number(10);
    std::set<int> got;
    for (int i = 0; i < 5; i++) got.insert(new_random_knot_number(4));
    EXPECT_EQ(got, (std::set<int>{379, 380, 381, 382, 383}));
    ComplaintCollector complaints;
    int n = 0;
    printed([&] { n = new_random_knot_number(4); });
    EXPECT_EQ(n, -1);
    printed([&] { n = new_random_knot_number(5); });
    EXPECT_EQ(n, -1);
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!Giving up after 1000 trys.", "!Giving up after 1000 trys."}));
    // a full selection keeps refusing numbers it already has
    init_random_knot_number(2);
    const int a = new_random_knot_number(0), b = new_random_knot_number(0);
    EXPECT_NE(a, b);
    // 400 is more than the 384 entries of the table, so that many distinct numbers could not be
    // drawn and the request is refused at once.
    EXPECT_EQ(printed([] { init_random_knot_number(400); }), " *** Number too large.\n");
}

TEST_F(Collections, TheRandomSelectionPrintsAScriptPerEntry) {
    sRandSimple(9);
    par_twisting_angle = 0;
    const std::string said = printed([] { print_random_selection(2, "ncomp", 3, 3); });
    // The whole output has to match, not a part of it. Each entry must have 3 as its component
    // count, both in the file name and in the name line, and the output names run a, b.
    static const std::regex script(
        "\nload [0-9]+\\.3\\.[0-9]+\ntwfix\nname [0-9]+ 3 [0-9]+\npsout  a\nrot unit\n"
        "\nload [0-9]+\\.3\\.[0-9]+\ntwfix\nname [0-9]+ 3 [0-9]+\npsout  b\nrot unit\n\n");
    EXPECT_TRUE(std::regex_match(said, script)) << said;
}

TEST_F(Collections, ZooDirTakesTheFolderInNameOrder) {
    fs::create_directories("d/sub");
    make_knot({square()}, 2000);
    run("save d/b.k");
    // Saved after b.k, yet expected first in the zoo, so the order comes from the names and not
    // from the time of saving.
    make_knot({chain(3)}, 2000);
    run("save d/a.k");
    run("save d/c.txt");
    // A valid knot file one level down. The expected output does not mention it, which shows that
    // subfolders are not entered.
    put("d/sub/x.k", bytes("d/a.k"));
    EXPECT_EQ(run("zoo dir d"),
              "created zoo `d'\nadded `d/a.k' to zoo\nadded `d/b.k' to zoo\nignoring `d/c.txt'\n");
    EXPECT_EQ(run("zoo list d"), "Zoo d\n: 2 edges, 1 filament\n: 4 edges, 1 filament\n");
    // The current knot is emptied first, so the four beads can come from nowhere but the zoo.
    // Items are numbered from 0: a.k with three beads is 0 and the square from b.k is 1.
    make_knot({}, 2000);
    run("zoo load 1");
    EXPECT_EQ(number_of_beads, 4);
}

TEST_F(Collections, AZooMovieIsOneKnotFileAfterAnother) {
    make_knot({square()}, 2000);
    run("zoo new");
    run("zoo add");
    EXPECT_EQ(run("zoo movie m.k"), "exported movie to file `m.k'\n");
    const std::string m = bytes("m.k");
    // 112 bytes: the header up to 16, the attribute head up to 36, 12 bytes of colour up to 48,
    // the bead block of 56 up to 104, and the 8-byte end mark. The offsets in the checks below
    // follow from these sums.
    ASSERT_EQ(m.size(), 16u + 4 + 8 + 8 + 12 + 8 + 48 + 8);
    EXPECT_EQ(m.substr(0, 16), header);
    EXPECT_EQ(m.substr(16, 20), "compAttr" + be32(1) + "COLR" + be32(12));
    EXPECT_EQ(m.substr(48, 56), square_locf());
    EXPECT_EQ(m.substr(104), "endf\n\n\n\n");

    // The same square is added again, so the movie of two items must be the first file twice over,
    // header and end mark included.
    run("zoo add");
    run("zoo movie two.k");
    EXPECT_EQ(bytes("two.k"), m + m);
}

TEST_F(Collections, CatalogueFixWritesTheOperations) {
    fs::create_directories("op");
    run("cat fix n 17");
    run("cat fix x");
    EXPECT_EQ(run("cat fix w"), "1 written to file op/017.txt\n");
    EXPECT_EQ(bytes("op/017.txt"), "1\n");
    // The mirror operation alone was written as 1, so 33 = 1 + 32 shows that `1` added 32, the
    // bead reversal of component 1. The command line printed below it lists both.
    const std::string said = run("cat fix 1");
    EXPECT_EQ(said.rfind("operations = 33\nknot number 17;refl x;revbeads 1;fitto 11\n", 0), 0u) << said;
    run("cat fix r");
    run("cat fix w");
    // After the reset the file is still written, with 0 replacing the earlier 1, so an old
    // operation does not linger on disk.
    EXPECT_EQ(bytes("op/017.txt"), "0\n");
}

}  // namespace
