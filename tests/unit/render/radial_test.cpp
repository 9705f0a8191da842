// The radial function: programs that pass the checks run to the radius their stack leaves at the
// bottom (named values read live); underflow, overflow and words that are not numbers discard the
// whole program and leave the plain radius; the per-bead colours of `surface colour` and their use
// by the strip drawer; the channel flags of `cmask`.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "render/draw.h"
#include "render/materials.h"
#include "render/radial.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

namespace {

struct Radial : testing::Test {
    double sradius = par_sradius, arclength = par_arclength;
    void SetUp() override {
        // Whatever registering the commands prints is captured and thrown away, which keeps it out
        // of the test's output.
        testing::internal::CaptureStdout();
        commandDispatch::addDispatches();
        testing::internal::GetCapturedStdout();
        knot_fixture::make_knot({knot_fixture::square()}, 40);
        par_sradius = 0.25;
    }
    void TearDown() override {
        // The program goes first and then the colours, so neither a radial function nor a coloured
        // bead reaches the next test.
        knot_fixture::run("surface init");
        init_surface_colours(true);
        par_sradius = sradius;
        par_arclength = arclength;
    }
};

struct Program {
    const char* what;
    const char* line;
    double radius;
};

TEST_F(Radial, ProgramsRunToTheValueAtTheBottomOfTheStack) {
    const Program cases[] = {
        {"the plain radius", "cyl", 0.25},
        {"division by zero only pops", "1 0 div", 1},
        {"exch then sub", "2 3 exch sub", 1},
        {"dup then mul", "3 dup mul", 9},
        {"square root", "4 sqrt", 2},
        {"a negative stays under sqrt", "-4 sqrt", -4},
        {"clamp", "3 clamp", 1},
        {"min and max", "1 2 min 5 max", 5},
        {"a number's prefix counts", "1.5abc", 1.5},
        {"init discards what came before", "5 7 init 2", 2},
        {"the bottom entry, not the top", "6 7 8", 6},
        {"triangle waves", "pi csaw", -1},
        {"square waves", "piby2 ssquare", 1},
        {"cosine of two pi", "twopi cos", 1},
    };
    for (const Program& c : cases) {
        // Each command replaces the program before it; were they joined, the 0.25 left at the
        // bottom by the first case would be the answer to all the later ones.
        knot_fixture::run((std::string("surface radfunction ") + c.line).c_str());
        ASSERT_EQ(variable_radius_mode, 1) << c.what;
        // For example, `1 2 min 5 max' leaves 1 after min and 5 after max, while `6 7 8' leaves
        // three values and the bottom one, 6, is taken.
        EXPECT_NEAR(run_radial_function(), c.radius, 1e-12) << c.what;
        // An index of -1 is the empty stack. The run must clear it even when several values are
        // left over, as after `6 7 8', or the next run would start on top of them.
        EXPECT_EQ(radstack_index, -1) << c.what;
    }
}

TEST_F(Radial, NamedValuesAreReadWhenTheProgramRuns) {
    // a radius that swells and shrinks once around a closed component
    knot_fixture::run("surface radfunction cyl arc sin 0.3 mul 1 add mul");
    // At a quarter turn sin is 1, so 1 * 0.3 + 1 = 1.3 scales the radius to 0.325; at three
    // quarters sin is -1 and 0.7 gives 0.175.
    const double at[3][2] = {{0, 0.25}, {M_PI / 2, 0.25 * 1.3}, {3 * M_PI / 2, 0.25 * 0.7}};
    for (const auto& a : at) {
        // The arc length changes after the program was read and without giving the command again,
        // so a value fixed at reading time would fail here.
        par_arclength = a[0];
        EXPECT_NEAR(run_radial_function(), a[1], 1e-12) << "arc " << a[0];
    }
    // the strip drawer's form gives the same
    par_arclength = M_PI / 2;
    EXPECT_NEAR(radial_radius_and_colour(), 0.25 * 1.3, 1e-12);
}

struct BadProgram {
    const char* what;
    std::string line;
    std::string complaint;
};

std::string numbers(int n) {
    std::string s;
    // Each number brings its own leading space, so the string can be put straight after the
    // command word.
    for (int k = 0; k < n; k++) s += " 1";
    return s;
}

// The errors are found while the command reads the program, before any radius is asked for. The
// stack holds sixteen values, and `add' on a full stack is refused too, although it would leave
// only fifteen.
TEST_F(Radial, AnErrorDiscardsTheWholeProgram) {
    const BadProgram cases[] = {
        {"an operator on an empty stack", "add", "!stack underflow for `add' command"},
        {"one value left after min", "1 2 min add", "!stack underflow for `add' command"},
        {"exch needs two", "1 exch", "!stack underflow for `exch' command"},
        {"seventeen numbers", numbers(17), "!Stack overflow.\n"},
        {"sixteen numbers and add", numbers(16) + " add", "!Stack overflow.\n"},
        {"sixteen numbers and dup", numbers(16) + " dup", "!Stack overflow.\n"},
        {"not a number", "2 foo", "!parameter `foo' is not a number"},
    };
    for (const BadProgram& c : cases) {
        // A good program is installed first, so the checks show that an error also drops the
        // program that was there before.
        knot_fixture::run("surface radfunction 1");
        ASSERT_EQ(variable_radius_mode, 1);
        // The collector is made anew in each pass and after the good command, so the one complaint
        // expected belongs to the bad line.
        ComplaintCollector complaints;
        knot_fixture::run(("surface radfunction " + c.line).c_str());
        EXPECT_EQ(variable_radius_mode, 0) << c.what;
        EXPECT_EQ(first_radop, nullptr) << c.what;
        ASSERT_EQ(complaints.seen().size(), 1u) << c.what;
        EXPECT_EQ(complaints.seen()[0], c.complaint) << c.what;
    }
    // sixteen values fit
    knot_fixture::run(("surface radfunction" + numbers(16)).c_str());
    EXPECT_EQ(variable_radius_mode, 1);
    // Sixteen ones are the largest program of plain numbers that fits, and the bottom one is the
    // radius.
    EXPECT_DOUBLE_EQ(run_radial_function(), 1);
}

TEST_F(Radial, SurfaceOptions) {
    knot_fixture::run("surface radfunction 2");
    knot_fixture::run("surface colour 1 rgb:0/1/0");
    // colour init keeps the program; init drops it
    knot_fixture::run("surface colour init");
    EXPECT_EQ(variable_radius_mode, 1);
    // Three channels are stored for each bead, so index 3 is the red of bead 1, coloured just
    // above. A negative channel marks a bead without a colour.
    EXPECT_LT(surface_colours[3], 0);
    knot_fixture::run("surf init");
    EXPECT_EQ(variable_radius_mode, 0);
    EXPECT_EQ(first_radop, nullptr);
    ComplaintCollector complaints;
    knot_fixture::run("surface wobble");
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!unknown option `wobble', choose one of: init radfunc colour");
}

TEST_F(Radial, SurfaceColoursArePrintedAndABadSpecificationLeavesTheEntry) {
    EXPECT_EQ(knot_fixture::run("surface colour 5 rgb:1/0/0"), "colour at bead #5 set to (1.00, 0.00, 0.00)\n");
    // pairs in turn; a bead number outside the table is skipped; an odd last number pairs with nothing
    EXPECT_EQ(knot_fixture::run("surface colour 2 rgb:0/0/1 99999 rgb:0/1/0 5 nosuchcolour 2"),
              "colour at bead #2 set to (0.00, 0.00, 1.00)\n"
              "colour at bead #5 set to (1.00, 0.00, 0.00)\n"
              "colour at bead #2 set to (0.00, 0.00, 1.00)\n");
    // Bead 3 was never coloured, so it shows the -1 channels of an unset entry.
    EXPECT_EQ(knot_fixture::run("surface colour 3"), "colour at bead #3 set to (-1.00, -1.00, -1.00)\n");
}

TEST_F(Radial, TheStripDrawerTakesTheColourOfASetBeadWhenItChanges) {
    WithRecordingGraphics graphics;
    knot_fixture::run("surface colour 2 rgb:1/0/0");
    // The material starts out blue, so taking the red of bead 2 shows in two channels: red goes
    // from 0 to 1 and blue from 1 to 0.
    new_set_material_rgb("smoothtubes", 0, 0, 1, "", 4);
    knot_fixture::run("surface radfunction cyl");
    // This global tells the drawer which bead's colour to look up, so it must be set before each
    // call.
    cylinder_being_drawn_now = 1;
    radial_radius_and_colour();
    // In the material's record, index 5 is the red channel and index 7 the blue.
    EXPECT_FLOAT_EQ(material_records[smoothtube_slot][5], 0.0f) << "bead 1 is unset: the material stays";
    cylinder_being_drawn_now = 2;
    radial_radius_and_colour();
    EXPECT_FLOAT_EQ(material_records[smoothtube_slot][5], 1.0f);
    EXPECT_FLOAT_EQ(material_records[smoothtube_slot][7], 0.0f);
    // The material is shared by the whole test program and the fixture does not restore it, so a
    // colour is set here again.
    new_set_material_rgb("smoothtubes", 0.2, 0.5, 1.0, "", 4);
}

struct MaskRecorder : RecordingGraphics {
    std::vector<std::vector<bool>> masks;
    void colour_mask(bool r, bool g, bool b, bool a) override { masks.push_back({r, g, b, a}); }
};

struct Mask {
    const char* line;
    std::vector<bool> channels;
};

// Without values all four channels are on. With some values, the missing colour channels are off,
// and alpha is on after three values but off after one. 256 has a low byte of 0 and switches its
// channel off; a fifth value is ignored.
TEST(ColourMask, TheLowByteOfEachValueSwitchesItsChannel) {
    testing::internal::CaptureStdout();
    commandDispatch::addDispatches();
    testing::internal::GetCapturedStdout();
    const Mask cases[] = {
        {"cmask", {true, true, true, true}},
        {"cmask 1 0 0", {true, false, false, true}},
        {"cmask 1", {true, false, false, false}},
        {"cmask 256 1 1", {false, true, true, true}},
        {"cmask 0 1 0 0", {false, true, false, false}},
        {"cmask 1 1 1 1 1", {true, true, true, true}},
    };
    WithRecordingGraphics with;
    MaskRecorder recorder;
    install_graphics(&recorder);
    for (const Mask& c : cases) {
        knot_fixture::run(c.line);
        // The recorder gathers masks over all the cases, so the last entry is the current one; the
        // check keeps back() from being called on an empty list.
        ASSERT_FALSE(recorder.masks.empty()) << c.line;
        EXPECT_EQ(recorder.masks.back(), c.channels) << c.line;
    }
}
}  // namespace
