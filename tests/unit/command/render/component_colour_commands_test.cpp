// Component colours and radii: the hue rule and when it may recolour, the colour command's ranges,
// colour forms, listings and modes, and the mcyl command; every line runs through the decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "foundation/colours.h"
#include "foundation/common_utilities.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "model/component_hues.h"
#include "model/arrays.h"
#include "render/component_colours.h"
#include "render/draw.h"

namespace {

using Colour = std::vector<double>;
// The grey of unset is what make_components writes into the records, so a record still near unset
// has not been recoloured since.
const Colour red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, unset{0.5, 0.5, 0.5};

// Static storage, because nodarium_resource_directory is only a pointer and has to stay valid from
// SetUp until TearDown clears it.
char resource[1024];

// the arena as start-up leaves it, holding `count` components whose records are all grey
void make_components(int count) {
    // The two records past max_number_components are greyed as well, since
    // ColourSetsRangesOfRecords reads that far; a colour left there by an earlier case would
    // otherwise fail the next one.
    for (int c = 0; c < max_number_components + 2; c++)
        for (int k = 0; k < 3; k++) links[c].colour[k] = 0.5;
    number_of_components = count;
}

// Passes one command line through the decoder and returns what it printed. decode_line gets a
// writable copy rather than the literal, and snprintf cuts a line longer than 547 characters.
std::string run(const char* line) {
    char text[548];
    snprintf(text, sizeof text, "%s", line);
    testing::internal::CaptureStdout();
    decode_line(text);
    return testing::internal::GetCapturedStdout();
}

Colour colour_of(int c) { return {links[c].colour[0], links[c].colour[1], links[c].colour[2]}; }

// The tolerance of 1e-4 absorbs the rounding of the hue conversion, which gives 0.000002 instead
// of 0 for blue, yet still tells a byte value of 1 (1/255, about 0.0039) from 0.
bool near(const Colour& a, const Colour& b) {
    for (int k = 0; k < 3; k++)
        if (std::fabs(a[k] - b[k]) > 1e-4) return false;
    return true;
}

class ComponentColours : public testing::Test {
protected:
    void SetUp() override {
        // Registration and allocation run inside a capture so that anything they print stays out
        // of the test log.
        testing::internal::CaptureStdout();
        commandDispatch::addDispatches();
        allocate_beads(100, 1);
        allocate_components(1022, 1);
        testing::internal::GetCapturedStdout();
        snprintf(resource, sizeof resource, "%s/resource", NODARIUM_SOURCE_RESOURCES);
        nodarium_resource_directory = resource;
        // Starting at 0 and stepping by 120 degrees gives components 0, 1 and 2 the hues 0, 120
        // and 240, which are the red, green and blue the tests compare with.
        par_hue_start = 0;
        par_hue_incr = 120;
        make_components(3);
    }
    void TearDown() override { nodarium_resource_directory = nullptr; }
};

TEST_F(ComponentColours, HueRuleRecoloursOnlyWhereTheActiveStyleAllows) {
    // The argument 1 forces the recolouring, so this first check does not depend on the drawing
    // mode.
    set_component_colours(1);
    EXPECT_TRUE(near(colour_of(0), red) && near(colour_of(1), green) && near(colour_of(2), blue));
    EXPECT_TRUE(near(colour_of(3), unset)) << "records beyond the components stay";

    struct Case { const char* what; int drawing_mode, smooth_mode, cylinder_mode; bool recolours; };
    // Mode 4 on a drawn style blocks the unforced rule. The rows show that bit 0x1 brings in the
    // smooth mode, 0x2 the cylinder mode and 0x8 both, while 0x10 consults neither. So 0x1 with
    // smooth mode 4 keeps the grey, but 0x10 with the same mode recolours.
    const Case cases[] = {
        {"both modes 2", 0x1, 2, 2, true},
        {"own colours on the smooth tubes drawn", 0x1, 4, 2, false},
        {"own colours on smooth tubes not drawn", 0x10, 4, 2, true},
        {"own colours on the cylinders drawn", 0x2, 2, 4, false},
        {"own colours on cylinders, only smooth tubes drawn", 0x1, 2, 4, true},
        {"bit 0x8 counts for both", 0x8, 2, 4, false},
    };
    for (const Case& c : cases) {
        // Each row needs grey records again, because the forced call at the end of the row before
        // left them coloured.
        make_components(3);
        knot_drawing_mode = c.drawing_mode;
        par_smooth_tubes_colouring_mode = c.smooth_mode;
        par_cylinder_colouring_mode = c.cylinder_mode;
        par_dirty = 0;
        set_component_colours(0);
        EXPECT_EQ(near(colour_of(0), red), c.recolours) << c.what;
        EXPECT_EQ(par_dirty, 0) << c.what;
        // Component 2 is checked here instead of component 0, which may already be red from the
        // unforced call.
        set_component_colours(1);
        EXPECT_TRUE(near(colour_of(2), blue)) << "force always recolours: " << c.what;
    }
}

TEST_F(ComponentColours, ColourSetsRangesOfRecords) {
    struct Case {
        const char* line;
        std::vector<int> coloured;  // the records that get the colour; every other one stays grey
        Colour colour;
    };
    // One or two leading integers pick the records, in either order, and the rest is the colour.
    // Three integers are bytes, so 255 0 0 is red; a single real among them makes all three hue,
    // saturation and value, so 120 1 1.0 is green. Ends outside the arena are cut: -4 0 touches
    // record 0 only, and 1020 5000 stops at 1023. A colour that cannot be read changes no record.
    const Case cases[] = {
        {"colour 1 red", {1}, red},
        {"colour 0 3 red", {0, 1, 2, 3}, red},  // record 3 is not in use yet
        {"colour 2 0 blue", {0, 1, 2}, blue},
        {"colour last #00FF00", {2}, green},
        {"colour all 255 0 0", {0, 1, 2}, red},
        {"colour all 0.0 1 1", {0, 1, 2}, red},  // one real among them: hue, saturation, value
        {"color 1 120 1 1.0", {1}, green},
        {"colour 2 1 0 0 255", {1, 2}, blue},
        {"colour 1 3 0.0 0 1", {1, 2, 3}, {1, 1, 1}},  // HSV white, not the bytes (0, 0, 1)
        {"colour 3 1 0 0 1", {1, 2, 3}, {0, 0, 1.0 / 255}},
        {"colour -4 0 rgb:0/0/1", {0}, blue},
        {"colour 1020 5000 red", {1020, 1021, 1022, 1023}, red},  // cut at the capacity
        {"colour 5000 red", {}, red},
        {"colour 0 nosuchcolour", {}, red},
        {"colour 1 #12345", {}, red},
    };
    for (const Case& c : cases) {
        make_components(3);
        run(c.line);
        for (int r = 0; r < max_number_components + 2; r++) {
            const bool wanted = std::find(c.coloured.begin(), c.coloured.end(), r) != c.coloured.end();
            // ASSERT rather than EXPECT, so that a wrong range reports its first bad record and
            // stops instead of printing a failure for each record of the arena.
            ASSERT_TRUE(near(colour_of(r), wanted ? c.colour : unset)) << c.line << ": record " << r;
        }
    }
}

TEST_F(ComponentColours, ColourChangesTheModeOfTheActiveStyle) {
    struct Case { const char* line; int drawing_mode, smooth_after, cylinder_after; const char* printed; };
    // Setting a colour puts the active style into mode 4 so that the colour shows. With 0x3 both
    // bits are on and only the cylinder mode changes. An unknown colour name leaves the modes at
    // 2, whereas the line with too many numbers complains after the mode has already become 4.
    const Case cases[] = {
        {"colour 0 red", 0x1, 4, 2, ""},
        {"colour 0 red", 0x3, 2, 4, ""},
        {"colour 0 nosuchcolour", 0x1, 2, 2, " *** colour `nosuchcolour' not found\n"},
        {"colour 1 2 3 4 5 6", 0x1, 4, 2, " *** bad parameters\n"},
        {"colour on", 0x1, 4, 2, "fancy colouring enabled\n"},
        {"colour off", 0x1, 2, 2, "fancy colouring disabled\n"},
        {"colour match 1 0 0", 0x1, 2, 2, "Red\n"},
    };
    for (const Case& c : cases) {
        knot_drawing_mode = c.drawing_mode;
        // Both modes go back to 2 before each row, so the values checked afterwards come from that
        // row's line alone.
        par_smooth_tubes_colouring_mode = par_cylinder_colouring_mode = 2;
        make_components(3);
        EXPECT_EQ(run(c.line), c.printed) << c.line;
        EXPECT_EQ(par_smooth_tubes_colouring_mode, c.smooth_after) << c.line;
        EXPECT_EQ(par_cylinder_colouring_mode, c.cylinder_after) << c.line;
    }
    EXPECT_TRUE(near(colour_of(0), unset)) << "match changes no component";
    // At verbosity 2 the command announces what it sets, naming RGB for three integers and HSV
    // once a real is among them. The level goes back to 1 because it is global.
    par_verbose = 2;
    EXPECT_EQ(run("colour 0 2 255 0 0"), "setting colour of components #0 to #2 to RGB of (255, 0, 0)\n");
    EXPECT_EQ(run("colour 1 0.5 1 1"), "setting colour of component #1 to HSV of (0.500000, 1.000000, 1.000000)\n");
    par_verbose = 1;
}

TEST_F(ComponentColours, ListingsRecolourOnlyUnderTheHueRule) {
    par_smooth_tubes_colouring_mode = 4;  // smooth tubes are drawn (mode 1) in their own colours
    EXPECT_EQ(run("colour"),
              "colour 0 rgb:0.500000/0.500000/0.500000\ncolour 1 rgb:0.500000/0.500000/0.500000\n"
              "colour 2 rgb:0.500000/0.500000/0.500000\n");
    // In mode 2 the hue rule owns the colours, so a mere listing first rewrites all three records;
    // component 2 gets hue 240, which is blue up to rounding.
    par_smooth_tubes_colouring_mode = 2;
    EXPECT_EQ(run("colour last"), "colour 2 rgb:0.000000/0.000002/1.000000\n") << "recoloured by hue first";
    // Only three components exist, so index 7 lists nothing and raises no complaint.
    EXPECT_EQ(run("colour 7"), "");
    // The bytes 0x80 and 0x40 are 128 and 64, listed below as 128/255 = 0.501961 and 64/255 =
    // 0.250980. Setting the colour also switches to mode 4, which keeps the following listings
    // from overwriting it by hue.
    run("colour 1 #008040");
    EXPECT_EQ(run("colour comps"),
              "colour 0 1.000000 0.000000 0.000000\ncolour 1 0.000000 0.501961 0.250980\n"
              "colour 2 0.000000 0.000002 1.000000\n");
    EXPECT_EQ(run("colour match"), "colour 0 Red\ncolour 1 BottleGreen\ncolour 2 Blue\n");
}

TEST_F(ComponentColours, InitAutoAndAllRandom) {
    par_smooth_tubes_colouring_mode = 4;
    par_dirty = 0;
    run("colour init");
    EXPECT_TRUE(near(colour_of(0), red)) << "init recolours whatever the mode";
    EXPECT_EQ(par_dirty, 1) << "dirty when own colours are shown";

    // Four components make the automatic step 360/4 = 90 degrees, replacing the deliberately wrong
    // 10. Component 2 then has hue 180, which is cyan.
    make_components(4);
    par_hue_incr = 10;
    run("colour auto");
    EXPECT_EQ(par_smooth_tubes_colouring_mode, 2);
    EXPECT_EQ(par_hue_incr, 90);
    EXPECT_TRUE(near(colour_of(2), {0, 1, 1})) << "hues spread by 90 degrees";

    // A fixed seed makes the random choice the same in each run.
    sRandSimple(11);
    make_components(3);
    run("colour all random");
    for (int c = 0; c < 3; c++) {
        // Any entry within the tolerance counts, as the test cares only that the colour comes from
        // the database; entries hold bytes, hence the division by 255.
        bool from_database = false;
        for (const auto& [key, entry] : colourByKey)
            from_database = from_database || near(colour_of(c), {entry.r / 255.0, entry.g / 255.0, entry.b / 255.0});
        EXPECT_TRUE(from_database) << "component " << c;
    }
    EXPECT_TRUE(near(colour_of(3), unset));
}

TEST_F(ComponentColours, McylGivesRadiiToRanges) {
    make_components(5);
    struct Case { const char* line; const char* printed; std::vector<double> radii; int multi; };
    // The rows run in order and each starts from the radii the previous one left. The first fails
    // for want of a radius, yet the records have already been filled with the fat radius. Reversed
    // ends are swapped, an end past the last component is cut (3 99 becomes 3 to 4), and a single
    // index out of range is refused. Switching off keeps the radii, so switching on finds them
    // again.
    const Case cases[] = {
        {"mcyl all", " *** bad value for parameter\n", {0.9, 0.9, 0.9, 0.9, 0.9}, 0},
        {"mcyl 3 1 0.5", "Setting radius of components #1 to #3 to 0.500000.\n", {0.9, 0.5, 0.5, 0.5, 0.9}, 1},
        {"mcyl last 0.25", "Setting radius of components #4 to #4 to 0.250000.\n", {0.9, 0.5, 0.5, 0.5, 0.25}, 1},
        {"mcyl 7 0.3", " *** bad value for parameter\n", {0.9, 0.5, 0.5, 0.5, 0.25}, 1},
        {"mcyl 3 99 0.7", "Setting radius of components #3 to #4 to 0.700000.\n", {0.9, 0.5, 0.5, 0.7, 0.7}, 1},
        {"mcyl 2", " *** Needs another parameter.\n", {0.9, 0.5, 0.5, 0.7, 0.7}, 1},
        {"mcyl off", "Multi-valued cylinders disabled.\n", {0.9, 0.5, 0.5, 0.7, 0.7}, 0},
        {"mcyl on", "Multi-valued cylinders enabled.\n", {0.9, 0.5, 0.5, 0.7, 0.7}, 1},
        {"mcyl all 0.1", "Setting radius of components #0 to #4 to 0.100000.\n", {0.1, 0.1, 0.1, 0.1, 0.1}, 1},
    };
    // The starting 0.3 differs from the fat radius 0.9, which makes the filling on first use
    // visible.
    for (int c = 0; c < max_number_components; c++) links[c].cyl_rad = 0.3;
    par_radius_cylinder_fat = 0.9;
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.line), c.printed) << c.line;
        for (int r = 0; r < 5; r++) EXPECT_DOUBLE_EQ(links[r].cyl_rad, c.radii[static_cast<size_t>(r)]) << c.line;
        EXPECT_EQ(multi_cylinder_radius, c.multi) << c.line;
    }
    // Record 1000 lies far outside each range above, so only that filling can have changed it.
    EXPECT_DOUBLE_EQ(links[1000].cyl_rad, 0.9) << "the first use gave every record the fat radius";
    CommonUtilities::reset();
    EXPECT_EQ(multi_cylinder_radius, 0) << "the reset switches per-component radii off";
}

}  // namespace
