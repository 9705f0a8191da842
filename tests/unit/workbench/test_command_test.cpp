// The developers' `test` command and the `Fun` effects in the program's own process: which sub-test a
// word chooses, the data trials' rows, the money counter's lines, the cell file, the lottery draw's
// colours, and the restyling repeating its command lines for the same seed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command/workbench/exhibit_commands.h"
#include "command/workbench/fun_commands.h"
#include "command/workbench/test_commands.h"
#include "foundation/colours.h"
#include "foundation/hashes.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "scripting/speech.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "workbench/exhibit.h"
#include "workbench/fun.h"
#include "workbench/test_experiments.h"

namespace {

namespace fs = std::filesystem;

// Runs one command line through run_line and returns the output that printed collects meanwhile,
// so a test can compare a reply whole or search it for a part.
std::string line(const std::string& text) {
    return printed([&] { run_line(text.c_str()); });
}

// The whole file goes through the stream buffer in one step, which keeps blanks and line ends for
// exact comparison. A file that cannot be opened gives an empty string.
std::string contents(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// a fresh folder as the working folder while it lives
class InTemporaryFolder : public knot_fixture::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // The old working folder is noted before it is left, because TearDown has to return there.
        // The process id in the new folder's name keeps test programs that run at the same time
        // apart.
        previous = fs::current_path();
        dir = fs::temp_directory_path() / ("test-command-" + std::to_string(getpid()));
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    void TearDown() override {
        // The test leaves the folder before deleting it, so the process never stands in a folder
        // that is gone.
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    fs::path previous, dir;
};

// An empty `chosen` means that no sub-test fits. A short word goes to one fixed row, as `p' does
// to pelec although project also begins with it, but some beginnings are refused: `tw' chooses
// nothing while `tween' is accepted. A word longer than the name, such as `selection', fits
// nothing either. The answer is the full name of the row and not the word typed, so `9' gives
// 9.48.
TEST(TestCommand, WordsChooseTheFirstRowTheyFit) {
    const struct {
        const char* word;
        const char* chosen;
    } cases[] = {
        {"p", "pelec"},       {"pro", "project"},  {"proj", "project"}, {"t", "tess"},     {"tp", "tp"},
        {"tw", ""},           {"tween", "tween"},  {"tri", ""},         {"triad", "triad"}, {"s", "select"},
        {"ex", "explode3"},   {"explode", "explode"}, {"9", "9.48"},    {"6", "649"},       {"m", "midpoint"},
        {"md5", "md5"},       {"l", "local"},      {"link", "link"},    {"f", "falloff"},   {"c", "cell"},
        {"foursphere", "foursphere"}, {"four", ""}, {"h", "hemi"},      {"", ""},           {"selection", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(test_word_choice(c.word), c.chosen) << "`" << c.word << "'";
}

TEST_F(InTemporaryFolder, DataTrialsWriteNumberedRows) {
    // A fixed generator state makes the trials the same on each run.
    rand_state = 7;
    line("test data 20 5 10");
    // The name is given without an ending and the command adds `.csv'. The reply also repeats the
    // three numbers of the line before, which shows that they were kept between commands.
    const std::string opened = line("test data x");
    EXPECT_EQ(opened, "File `x.csv' opened to receive data!\nNsegs = 20, Radius = 5.00, Views = 10\n\t");
    // A second open is refused while the first file is still open. The later close names x.csv, so
    // the refusal left that file in place.
    EXPECT_EQ(line("test data y"), " *** You must do a `test data close' first!\n");
    line("test data run 3");
    EXPECT_EQ(line("test data close"), "Data file `x.csv' closed.\n");
    std::istringstream rows(contents(dir / "x.csv"));
    std::string row;
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(std::getline(rows, row));
        // Searching backwards from position 0 can match only at the start of the row, so this
        // tests a prefix: the first row must begin with `0, '.
        EXPECT_EQ(row.rfind(std::to_string(i) + ", ", 0), 0u) << row;
        EXPECT_NE(row.find(", 20, 5.000000, 10"), std::string::npos) << row;
    }
    // Three trials give three rows and nothing more, neither a heading nor a closing line.
    EXPECT_FALSE(std::getline(rows, row));
    EXPECT_EQ(line("test data run 3"), " *** Data file not opened.\n");
    EXPECT_EQ(line("test data close"), " *** no data file opened\n");
    // A file has to be open here, or the run would complain about the missing file, as it did
    // above, before the count of 0 came into question.
    line("test data z");
    EXPECT_EQ(line("test data run 0"), " *** Absurd value of 0 for number of trials.\n");
    line("test data close");
    // The three numbers outlive the test, so 20, 5 and 10 are replaced for whatever runs next in
    // this process.
    line("test data 100 10 500");
}

TEST_F(InTemporaryFolder, CellFileHoldsBeadsAndStrands) {
    // Four chains of two beads lie at y = 0 to 3. With two components per slice they make two
    // slices: components 0 and 1, then 2 and 3.
    knot_fixture::make_knot({knot_fixture::chain(2), knot_fixture::chain(2, 1), knot_fixture::chain(2, 2),
                             knot_fixture::chain(2, 3)});
    EXPECT_EQ(line("test cell c 2"), "components per slice is 2\nnumber of slices is 2\n");
    // Beads are numbered through all components, so component c owns beads 2c and 2c + 1. Bead 0
    // is therefore joined to 1 along its chain, to 2 across its slice and to 4 in the next slice.
    EXPECT_EQ(contents(dir / "c.eobj"),
              "# cell\n8\n0.000000 0.000000 0.000000\n1.000000 0.000000 0.000000\n"
              "0.000000 1.000000 0.000000\n1.000000 1.000000 0.000000\n"
              "0.000000 2.000000 0.000000\n1.000000 2.000000 0.000000\n"
              "0.000000 3.000000 0.000000\n1.000000 3.000000 0.000000\n"
              "s 0 1\ns 2 3\ns 4 5\ns 6 7\n"  // the components
              "s 0 2\ns 1 3\ns 4 6\ns 5 7\n"  // across each slice
              "s 0 4\ns 1 5\ns 2 6\ns 3 7\n");  // from slice to slice
    // Four components at three per slice give one whole slice and one component left over. The
    // division must come out even, and the refusal follows after both counts are printed.
    EXPECT_EQ(line("test cell d.eobj 3"),
              "components per slice is 3\nnumber of slices is 1\n *** does not computer, panicking1\n");
}

TEST(TestExperiments, ThousandsFormAndNumberFilter) {
    const struct {
        double x;
        const char* form;
    } forms[] = {{0, "0"}, {999.4, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234.6, "-1,235"}};
    // The value is rounded to a whole number before the commas go in, so -1234.6 becomes -1,235
    // and 999.4 stays at 999 without a comma.
    for (const auto& f : forms) EXPECT_EQ(format_wasted(f.x), f.form) << f.x;

    const struct {
        const char* in;
        const char* out;
    } filtered[] = {{"   4 6 2", "4 6 2"},   {"4  -6 , 2;", "4 -6 2"}, {"a4b6", "46"},
                    {"4 6 2 ", "4 6 2"},    {"", ""}};
    char out[108];
    // Digits and minus signs stay, a run of blanks shrinks to one, and blanks at either end go.
    // Other characters vanish without leaving a gap, so `a4b6' joins up to 46.
    for (const auto& f : filtered) {
        collapse_blanks(out, f.in, sizeof out);
        EXPECT_STREQ(out, f.out) << "`" << f.in << "'";
    }
    // The buffer has 108 bytes, which leaves room for 107 digits and the closing null.
    const std::string long_code(300, '8');
    collapse_blanks(out, long_code.c_str(), sizeof out);
    EXPECT_EQ(std::string(out), std::string(107, '8'));  // cut to the buffer
    // The sign belongs to the whole angle: 10 + 30/60 + 36/3600 is 10.51, and then it is made
    // negative. Adding the minutes to -10 would give -9.49.
    EXPECT_DOUBLE_EQ(DMS(-10, 30, 36), -10.51);
    EXPECT_DOUBLE_EQ(DMS(2, 15, 0), 2.25);
}

TEST_F(InTemporaryFolder, WasteCounterShowsBlanksThenTheSums) {
    // The counter puts its text on the screen through `txt' command lines, and the test reads them
    // from the echoed output.
    echo_command_line_flag = 1;
    const std::string first = line("test waste reset 0");
    const std::string second = line("test waste nbills 10");
    const std::string third = line("test waste x 0");
    echo_command_line_flag = 0;
    // The first two calls show only a blank text, yet their money counts: the third call's sum
    // includes it.
    for (const std::string& blank : {first, second}) {
        EXPECT_NE(blank.find("txt c -60 \" \""), std::string::npos) << blank;
        EXPECT_EQ(blank.find("Congratulations"), std::string::npos) << blank;
    }
    EXPECT_NE(third.find("txt on"), std::string::npos) << third;
    // 100 x 100 at the first call, then 10 x 100 twice
    EXPECT_NE(third.find("You've wasted $12,000 of the public's funds!"), std::string::npos) << third;
    EXPECT_NE(third.find("ONE BILLION DOLLARS in about "), std::string::npos) << third;
    // The sum and the number of bills are kept between calls, so both are set again for later
    // tests, with 100 bills as at the first call above.
    line("test waste reset 0");
    line("test waste nbills 100");
}

TEST(TestCommand, BezierAndLinkRefuseLoopsThatCannotEnd) {
    commandDispatch::addDispatches();
    knot_fixture::make_knot({knot_fixture::circle(8)});
    // The length is multiplied by the factor on each round, so a factor of 1 would never bring it
    // to its upper end.
    EXPECT_EQ(line("test bezier 2 2 1"), " *** the factor must be above 1\n");
    EXPECT_EQ(line("test link 20"), " *** `test link' needs a link of two components\n");
    knot_fixture::make_knot({knot_fixture::circle(8)}, 400);
    rand_state = 3;
    line("test bezier 16 2 1.5");
    // lengths 8, 12, 18, 27 below 32, all longer than any chord of the cube: one arc of 66 edges each
    EXPECT_EQ(number_of_components, 4);
    // An open arc of 66 edges has 67 beads, so the four arcs hold 268.
    EXPECT_EQ(number_of_beads, 4 * 67);
}

TEST_F(InTemporaryFolder, PlanetsFromTheirPositionFile) {
    {
        // The inner block closes the stream at its end, so the whole text is in the file before
        // tetra reads it.
        std::ofstream loc(dir / "loc");
        // Each row holds a right ascension in hours, minutes and seconds, a declination in
        // degrees, minutes and seconds, and a distance. Six hours are 90 degrees, which turns the
        // second planet onto the y axis.
        loc << "0 0 0  0 0 0  1\n6 0 0  0 0 0  1\n0 0 0  90 0 0  1\n";  // along x, along y, along z
    }
    const std::string said = printed([] { tetra(); });
    EXPECT_NE(said.find("Venus:\nRA: 6h0m0.0s (6.000000)   DEC: 0d0m0.0s (0.000000)   DIST: 1.00000000\n"),
              std::string::npos)
        << said;
    // Three unit vectors along the axes have determinant 1, and the tetrahedron they span with the
    // origin is one sixth of that.
    EXPECT_NE(said.find("\n0.166667 cubic AU\n"), std::string::npos) << said;  // the corner of the unit cube
    // With the file gone tetra must return false, and its message goes to the complaint collector,
    // not to the printed text.
    fs::remove(dir / "loc");
    ComplaintCollector complaints;
    printed([] { EXPECT_FALSE(tetra()); });
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!can't read planet positions from `loc'");
}

TEST(ExhibitOptions, FullScreenGoesOnlyWhenNotSuppressed) {
    commandDispatch::addDispatches();
    const struct {
        // A word that is neither on nor off, such as `maybe', acts as off, and the number 2.5 acts
        // as on.
        const char* setting;
        bool goes;
    } cases[] = {{"off", false}, {"on", true}, {"0", false}, {"1", true}, {"maybe", false}, {"2.5", true}};
    echo_command_line_flag = 1;
    for (const auto& c : cases) {
        line(std::string("exhibit fullscreen ") + c.setting);
        const std::string said = line("exhibit fullscreen go");
        // The line ends on both sides matter: the echoed `exhibit fullscreen go' also contains the
        // word, but only the command that is really carried out stands alone on its line.
        EXPECT_EQ(said.find("\nfullscreen\n") != std::string::npos, c.goes) << c.setting << ": " << said;
    }
    echo_command_line_flag = 0;
    exhibit_fullscreen_suppressed = false;
    // Starting from 1 shows that the call itself writes the zeros. Although the position then
    // reads (0, 0), the zone from 0 to 10 must not count as holding the cursor.
    int x = 1, y = 1;
    get_cursor_position(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(cursor_in_zone(0, 10, 0, 10));
    EXPECT_EQ(has_cursor_moved_absolute(), 0);
}

TEST(FunEffects, AConsultationDrawsExactlySixKnots) {
    commandDispatch::addDispatches();
    // the oracle's pauses wait only while graphics run
    const int graphics = doing_graphics;
    doing_graphics = 0;
    // 49 open three-bead components, more than the fixture's arena holds
    printed([] {
        // The 49 components need 3 x 49 = 147 beads, so 400 beads and 60 components leave room to
        // spare.
        allocate_beads(400, 1);
        allocate_components(60, 1);
    });
    // The knot is built by hand, one component for each lottery number, with component c lying
    // along y = c. Both counts start at 0 because they also serve as the next free index.
    number_of_beads = number_of_components = 0;
    for (int c = 0; c < lottery_size; c++) {
        links[c].first = number_of_beads;
        for (int k = 0; k < 3; k++, number_of_beads++) {
            location[number_of_beads][0] = k;
            location[number_of_beads][1] = c;
            location[number_of_beads][2] = 0;
        }
        // `last' is the index of the final bead itself and not one past it, hence the - 1.
        links[c].last = number_of_beads - 1;
        links[c].closed = 0;
        number_of_components++;
    }
    fix_next_prev_numbering();
    // Several seeds are tried because the number drawn must not depend on luck. The colours are
    // counted as well as lottery_count: a number drawn twice would leave fewer than six coloured
    // components.
    for (int seed : {1, 7, 99}) {
        rand_state = seed;
        printed([] { l649(); });
        EXPECT_EQ(lottery_count, 6);
        int drawn = 0, others = 0;
        for (int c = 0; c < lottery_size; c++) {
            double h, s, v;
            // Hue 22 marks a drawn component and hue 202, half a turn away, the others.
            rgb_to_hsv(links[c].colour[0], links[c].colour[1], links[c].colour[2], &h, &s, &v);
            if (std::fabs(h - 22) < 1) drawn++;
            else if (std::fabs(h - 202) < 1) others++;
            EXPECT_EQ(lottery_selection[c] != 0, std::fabs(h - 22) < 1) << "component " << c;
        }
        EXPECT_EQ(drawn, 6) << "seed " << seed;
        // Together with the six drawn this accounts for all 49, so no component keeps another
        // colour.
        EXPECT_EQ(others, 43) << "seed " << seed;
    }
    // the pick speaks its numbers: a program that says nothing stands in for the speech program
    const std::string speech = say_app;
    say_app = "true";
    ComplaintCollector complaints;
    printed([] { l649("pick", 0); });
    printed([] { l649("pick", 0); });
    // The two picks together must raise exactly one complaint.
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!something is wrong");
    say_app = speech;
    doing_graphics = graphics;
}

TEST(FunEffects, HashedWordsAndTheRestylingRepeatForASeed) {
    commandDispatch::addDispatches();
    // The words are recognised by their hashes, each with its own hash function. Changing a
    // function or a word means changing its constant too.
    EXPECT_EQ(djb2_hash("6/49"), fun_oracle_djb2);
    EXPECT_EQ(sdbm_hash("quiet"), fun_quiet_sdbm);
    auto restyle = [] {
        // Both rounds must start from the same state, so the parameters and the red emission flag
        // are reset here. Otherwise what the first round left behind could alter the second.
        printed([] { initialize_parameters(); });
        fun_red_emission = false;
        echo_command_line_flag = 1;
        std::string said;
        // seeds that stay clear of the mangle show, whose loop runs for a time on the clock
        for (int run = 0; run < 8; run++) said += line("seed " + std::to_string(7 + run) + "; torus 2 3; Fun");
        echo_command_line_flag = 0;
        return said;
    };
    const std::string first = restyle(), second = restyle();
    EXPECT_EQ(first, second);
    // Two empty outputs would also be equal, so this makes sure that the restyling really issued
    // commands.
    EXPECT_NE(first.find("draw norm"), std::string::npos);
    // the quiet word runs nothing
    echo_command_line_flag = 1;
    // With the echo on, further commands would show up in the output, so the bare line proves that
    // none ran.
    EXPECT_EQ(line("Fun quiet"), "Fun quiet\n");
    echo_command_line_flag = 0;
    // with three arguments the wave stays flat
    line("Fun a b c");
    EXPECT_EQ(par_vcyl_n, 0);
    EXPECT_EQ(par_vcyl_A, 0.0);
}

}  // namespace
