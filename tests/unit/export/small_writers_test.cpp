// The small writers: the ASCII view's characters and grid, the METAFONT character's codes and file,
// and the bead-and-stick scene text's block counts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "export/ascii_view.h"
#include "foundation/files.h"
#include "support/files.h"
#include "support/knot_fixture.h"

namespace fs = std::filesystem;
using knot_fixture::make_knot;
using knot_fixture::run;

namespace {

// Runs the ascii, mf and bssdl commands as text and compares what they print and the files they
// leave with expected output. SetUp runs the base fixture, then makes a temporary directory,
// enters it and puts the current directory on the write path, so that files land there and can be
// read by bare name. The angle offset is global and is zeroed before and after each test.
class SmallWriters : public knot_fixture::CommandsTest {
protected:
    fs::path root;
    void SetUp() override {
        CommandsTest::SetUp();
        char pattern[] = "/tmp/nd-small-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::current_path(root);
        push_path_entry(first_write_path_entry, ".");
        ascii_angle_offset = 0;
    }
    void TearDown() override {
        ascii_angle_offset = 0;
        // The process leaves the directory before it is deleted, so that it does not keep a
        // removed one as its current directory.
        fs::current_path("/");
        fs::remove_all(root);
    }
};

// a closed three-bead ring whose bead 1 sees its neighbours along d
knot_fixture::Part through(double dx, double dy) { return {{{-dx, -dy, 0}, {0, 0, 0}, {dx, dy, 0}}, true}; }

TEST_F(SmallWriters, TheDirectionCharacterFollowsNextMinusPreviousLessTheOffset) {
    struct Case {
        double dx, dy, offset;
        char expected;
    } cases[] = {
        {1, 0, 0, '-'},   {0, 1, 0, '|'},  {1, 1, 0, '/'},   {-1, 1, 0, '\\'},
        {-1, 0, 0, '-'},  {0, -1, 0, '|'}, {1, 0, 45, '\\'}, {1, 0, -45, '/'},
        {1, 0.3, 0, '-'}, {1, 0.5, 0, '/'},
    };
    // Opposite directions share a character. A slope of 0.3 (about 17 degrees) still draws as
    // level and 0.5 (about 27 degrees) as a diagonal. The offset is subtracted, so a level strand
    // with offset 45 points to -45 and gives a backslash.
    for (const Case& c : cases) {
        make_knot({through(c.dx, c.dy)});
        ascii_angle_offset = c.offset;
        EXPECT_EQ(directionAtBead(1), c.expected) << c.dx << ", " << c.dy << " offset " << c.offset;
    }
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Only text that ends in a newline becomes a line; a remainder after the last one is dropped.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(SmallWriters, TheGridHasItsSizeAndTheLeftEdgeIsColumnZero) {
    // a flat closed ring along x at y = 0: its beads inside the box run left to right on the middle row
    knot_fixture::Part ring{{{-20, 0, 0}, {-10.22, 0, 0}, {0, 0, 0}, {10.22, 0, 0}, {20, 0.001, 0}}, true};
    make_knot({ring});
    std::vector<std::string> grid = split_lines(run("ascii"));
    // Without arguments the grid is 22 rows of 50 columns, with the origin at row 11, column 25.
    ASSERT_EQ(grid.size(), 22u);
    for (const std::string& row : grid) EXPECT_EQ(row.size(), 50u);
    EXPECT_EQ(grid[11][0], '-');   // x = -10.22 lands in column 0
    EXPECT_EQ(grid[11][25], '-');  // the origin
    EXPECT_EQ(grid[11].find_last_not_of(' '), 25u);  // x = 10.22 falls outside
    grid = split_lines(run("ascii 80"));
    // Given only a width, the height follows in proportion: 80 × 22 / 50 = 35.2, cut to 35.
    ASSERT_EQ(grid.size(), 35u);
    EXPECT_EQ(grid[0].size(), 80u);
    for (const char* refused : {"ascii 100 40", "ascii 9 20", "ascii 20 9"})
        EXPECT_EQ(run(refused), " *** bad values\n") << refused;
    // components under four beads draw nothing
    make_knot({knot_fixture::Part{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true}});
    EXPECT_EQ(run("ascii"), "");
}

TEST_F(SmallWriters, MetafontCharactersFollowTheLastCodeAndSixBeadsWriteNothing) {
    make_knot({knot_fixture::chain(6, 0, true)});
    run("mf A");
    // Six beads are too few, so not even an empty file may appear.
    EXPECT_FALSE(fs::exists("knotchar.mf"));
    make_knot({knot_fixture::circle(12)});
    EXPECT_NE(run("mf A x w").find("Data written to file `x.mf' as character [65].\n"), std::string::npos);
    // Without arguments each call takes the code after the last one, here B, C and D, and adds to
    // knotchar.mf. The name x given before does not carry over.
    for (int i = 0; i < 3; i++) run("mf");
    const std::string text = read_all("knotchar.mf");
    for (const char* head : {"beginknotchar (\"B\");  \"The letter B\";\n", "beginknotchar (\"C\");",
                             "beginknotchar (\"D\");  \"The letter D\";\n"})
        EXPECT_NE(text.find(head), std::string::npos) << head;
    EXPECT_EQ(read_all("x.mf"), "\nbeginknotchar (\"A\");  \"The letter A\";\nendchar;\n\n");
    run("mf 49 n w");
    // An argument of several digits is read as a character code, and 49 is the ASCII code of the
    // digit 1.
    EXPECT_EQ(read_all("n.mf"), "\nbeginknotchar (49);  \"The numeral 1\";\nendchar;\n\n");
    EXPECT_EQ(run("mf 1 n r"), " *** file mode must be w or a\n");
}

TEST_F(SmallWriters, EachCrossingErasesAndRedrawsItsUnderStrandAndDrawsItsOverStrand) {
    knot_fixture::make_example(ExampleKnot::trefoil, 23);
    run("rotate x 10");
    const std::string said = run("mf T t w");
    const std::string text = read_all("t.mf");
    auto count = [](const std::string& in, const std::string& word) {
        size_t n = 0;
        for (size_t at = in.find(word); at != std::string::npos; at = in.find(word, at + 1)) n++;
        return n;
    };
    // The trefoil shows three crossings here, and each erases once.
    EXPECT_EQ(count(said, "ERASE: from "), 3u) << said;
    EXPECT_EQ(count(said, "DRAW:  from "), 3u);
    EXPECT_EQ(count(text, "erasestringdraw ("), 3u) << text;
    // The search also finds the word inside erasestringdraw, so 9 is 3 erasures, 3 redrawn under
    // strands and 3 over strands.
    EXPECT_EQ(count(text, "stringdraw ("), 9u);
    EXPECT_EQ(count(text, "ndpenpos"), count(text, "labels ("));
    EXPECT_NE(text.find("endchar;\n"), std::string::npos);
}

TEST_F(SmallWriters, SticksAreOneACylinderAndBeadsOneABead) {
    make_knot({knot_fixture::circle(5), knot_fixture::chain(4, 5)});
    EXPECT_EQ(run("bssdl k"), "Bead data written to file `k-b.sdl'.\n\nStick data written to file `k-s.sdl'.\n");
    auto count = [](const std::string& text, const std::string& word) {
        size_t n = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) n++;
        return n;
    };
    EXPECT_EQ(count(read_all("k-b.sdl"), "inst NDbead ();"), 9u);
    // The closed circle of five beads has five sticks, the open chain of four only three.
    EXPECT_EQ(count(read_all("k-s.sdl"), "inst NDstick ();"), 5u + 3u);
    // a stick along +y: azimuth 90, polar angle 90, its length last
    make_knot({knot_fixture::Part{{{0, 0, 0}, {0, 2, 0}}, false}});
    run("bssdl a b");
    // The stick is placed at its midpoint, (0, 1, 0), and its length of 2 is the last scale
    // factor. Of the two names given to the command, the second is the stick file's.
    EXPECT_EQ(read_all("b-s.sdl"),
              "{\n   trn (0.000000, 1.000000, 0.000000);\n   rot (zaxis, 90.000000);\n   rot (yaxis, 90.000000);\n"
              "   scale (1.800000, 1.800000, 2.000000);\n   inst NDstick ();\n}\n");
    make_knot({});
    EXPECT_EQ(run("bssdl"), " *** Nothing to output.\n");
}

}  // namespace
