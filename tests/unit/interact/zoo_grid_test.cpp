// The zoo grid without a display: its sizes and refusals, the cells it lays out one idle turn at a time, the
// numbers it draws, and the cell a click picks. The graphics services record the viewports asked for.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "files/table.h"
#include "interact/zoo_grid.h"
#include "files/zoos.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "unit/files/knot_files_support.h"
#include "graphics/graphics.h"
#include "shell/modes.h"
#include "shell/windows.h"
#include "support/complaints.h"
#include "support/printed.h"

using namespace knot_files;
using namespace knot_fixture;

namespace {

// Follows a zoo grid through its life: zoo_init enters mode 8, each zoo_display_next_knot call
// fills one cell, a further call enters mode 11, and a button release in zoo_load_knot loads the
// picked knot and returns to mode 0. The fixture saves small knots as table entries whose bead
// counts differ, so number_of_beads tells which entry was loaded. The viewports and buffer swaps
// asked for are recorded by a graphics object installed for the duration of a test. The grid
// itself is read from the shared zoo_grid.
struct Viewport {
    int x, y, w, h;
    bool operator==(const Viewport&) const = default;
};

class RecordingGraphics : public GraphicsServices {
public:
    bool headless() const override { return false; }
    void viewport(int x, int y, int w, int h) override { viewports.push_back({x, y, w, h}); }
    void swap_buffers() override { swaps++; }
    std::vector<Viewport> viewports;
    int swaps = 0;
};

class ZooGridTest : public KnotFileTest {
protected:
    void SetUp() override {
        KnotFileTest::SetUp();
        install_graphics(&gl);
        kept_graphics = doing_graphics;
        // Without graphics zoo_init leaves the mode alone, so the tests need this on.
        doing_graphics = 1;
        nodarium_mode = 0;
        // A 2 x 2 grid in this window has cells of 200 pixels, a 3 x 3 grid cells of 133.
        view_window_width = 400;
        view_window_height = 400;
        progressive_zoo = false;
        par_zoo_border = 0.1;
        // entries 1 to 4, told apart by their bead counts
        const char* names[] = {"0.1", "3.1", "4.1", "5.1"};
        for (int i = 0; i < 4; i++) {
            // Entry n gets n + 2 beads: entry 1 has 3 and entry 4 has 6.
            make_knot({chain(3 + i, 0, true)}, 2000);
            run((std::string("save ") + names[i]).c_str());
        }
        make_knot({square()}, 2000);
    }
    void TearDown() override {
        doing_graphics = kept_graphics;
        nodarium_mode = 0;
        par_silent = 0;
        // The recorder is a member of the fixture and is destroyed with it, so it must not stay
        // installed.
        install_graphics(nullptr);
        KnotFileTest::TearDown();
    }
    // idle turns until the grid leaves mode 8 (at most limit); the number taken
    int turns(int limit) {
        // The turn that leaves mode 8 is counted too, so a grid takes one turn more than it has
        // cells to show. The limit keeps a grid that never finishes from hanging the test.
        int n = 0;
        printed([&] {
            while (nodarium_mode == 8 && n < limit) {
                zoo_display_next_knot();
                n++;
            }
        });
        return n;
    }
    RecordingGraphics gl;
    int kept_graphics = 0;
};

TEST_F(ZooGridTest, FourQuartersThenAPickLoadsTheLowerRight) {
    // Values unlike those the grid sets for itself, so that the last two checks can tell whether
    // they came back.
    par_radius_cylinder = 0.25;
    par_vscale = 1.5;
    EXPECT_EQ(printed([] { zoo_init(1, 2, 2, 3); }), "\n ***** Click any mouse button to terminate loading of zoo.\n");
    EXPECT_EQ(nodarium_mode, 8);
    EXPECT_EQ(number_of_components, 0);
    EXPECT_EQ(par_vscale, 0.35);
    EXPECT_EQ(par_radius_cylinder, par_radius_cylinder_fat);
    // Viewports asked for during zoo_init are dropped, leaving those of the four cells.
    gl.viewports.clear();
    printed([] {
        for (int i = 0; i < 4; i++) zoo_display_next_knot();
    });
    // border: 200 x 0.1 x 0.5
    EXPECT_EQ(gl.viewports, (std::vector<Viewport>{{10, 210, 180, 180}, {210, 210, 180, 180}, {10, 10, 180, 180}, {210, 10, 180, 180}}));
    // Cells fill row by row from the upper left. Viewport y counts from the bottom, so the first
    // cell is the one at y = 210.
    EXPECT_EQ(zoo_grid.cells, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(number_of_beads, 6);  // the last cell's knot
    const int swaps = gl.swaps;
    // The fifth turn finds no cell left: it prints the prompt, swaps once and sets the viewport
    // back to the whole window.
    EXPECT_EQ(printed([] { zoo_display_next_knot(); }), " ----> Click on a knot to load it. <----\n");
    EXPECT_EQ(nodarium_mode, 11);
    EXPECT_EQ(gl.swaps, swaps + 1);
    EXPECT_EQ(gl.viewports.back(), (Viewport{0, 0, 400, 400}));

    // Nine beads match none of the saved entries, so a load cannot be mistaken for the knot
    // already there.
    make_knot({chain(9)}, 2000);
    zoo_load_knot(0, 0, 300, 300);  // the press is ignored
    EXPECT_EQ(nodarium_mode, 11);
    // Mouse y counts from the top, so (300, 300) is in the lower right cell, which holds entry 4
    // with its 6 beads.
    printed([] { zoo_load_knot(0, 1, 300, 300); });
    EXPECT_EQ(nodarium_mode, 0);
    EXPECT_EQ(number_of_beads, 6);
    EXPECT_EQ(par_radius_cylinder, 0.25);
    EXPECT_EQ(par_vscale, 1.5);
}

TEST_F(ZooGridTest, SizesAndRefusals) {
    const struct {
        int start, rows, columns, count;
        int want_rows, want_columns, want_start;
    } sizes[] = {{7, 3, 4, 0, 5, 5, 0}, {7, 3, 4, 1, 5, 5, 7}, {7, 8, 4, 2, 8, 8, 7}, {7, 3, 4, 3, 3, 4, 7}};
    // The last argument says how many of the others were given. With 0 the grid is 5 x 5 from
    // start 0, with 1 the start is taken, with 2 the rows serve as columns too (8 gives 8 x 8),
    // and with 3 each value is used.
    for (const auto& s : sizes) {
        nodarium_mode = 0;
        printed([&] { zoo_init(s.start, s.rows, s.columns, s.count); });
        EXPECT_EQ(zoo_grid.rows, s.want_rows);
        EXPECT_EQ(zoo_grid.columns, s.want_columns);
        EXPECT_EQ(zoo_grid.start, s.want_start);
    }
    const struct {
        int mode, start, rows, columns;
        const char* complaint;
    } refusals[] = {
        {0, 1, 1, 5, "!Number of rows and number of columns in zoo should be greater than 1."},
        {0, 1, 20, 20, "!Zoo too large."},
        {0, 0, 16, 24, "!Zoo too large."},   // 384 random cells, 383 candidates
        {1, 0, 16, 10, "!Zoo too large."},   // 160 random torus knots, 159 candidates
        {1, -2, 16, 10, "!Zoo too large."},
    };
    for (const auto& r : refusals) {
        // Accepted grids leave mode 8 behind, so the mode is cleared for the check that a refusal
        // does not change it.
        nodarium_mode = 0;
        ComplaintCollector complaints;
        printed([&] {
            if (r.mode == 0)
                zoo_init(r.start, r.rows, r.columns, 3);
            else
                torus_knot_zoo(r.start, r.rows, r.columns, 3);
        });
        EXPECT_EQ(complaints.seen(), (std::vector<std::string>{r.complaint})) << r.rows << "x" << r.columns;
        EXPECT_EQ(nodarium_mode, 0);
    }
    // A mode belonging to something else is refused and must survive the attempt.
    nodarium_mode = 3;
    ComplaintCollector complaints;
    printed([] { zoo_init(1, 2, 2, 3); });
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!command not available in this mode"}));
    EXPECT_EQ(nodarium_mode, 3);
    nodarium_mode = 0;
    doing_graphics = 0;
    printed([] { zoo_init(1, 2, 2, 3); });
    EXPECT_EQ(nodarium_mode, 0);
}

TEST_F(ZooGridTest, ARandomGridDrawsDistinctNumbers) {
    sRandSimple(4);
    printed([] { zoo_init(0, 5, 5, 3); });
    // 25 cells and the closing turn.
    EXPECT_EQ(turns(100), 26);
    // A set drops duplicates, so 25 members mean 25 different numbers. The range ends at 25 cells,
    // whatever the length of the vector.
    const std::set<int> numbers(zoo_grid.cells.begin(), zoo_grid.cells.begin() + 25);
    EXPECT_EQ(numbers.size(), 25u);
    EXPECT_GE(*numbers.begin(), 1);
    // A random draw stops at 383, although a sequential grid can reach entry 384.
    EXPECT_LE(*numbers.rbegin(), 383);
}

TEST_F(ZooGridTest, ARandomTableGridTakesShippedEntriesAndAMissingFileLeavesItsCellEmpty) {
    // only entries 1 to 6 have files here
    make_knot({chain(10, 0, true)}, 2000);
    run("save 5.2");
    make_knot({chain(11, 0, true)}, 2000);
    run("save 6.1");
    sRandSimple(9);
    printed([] { zoo_init(0, 2, 2, 3); });
    EXPECT_EQ(turns(10), 5);
    // Four draws from all 383 candidates would hardly land in 1 to 6 together, so this shows that
    // the draw keeps to entries that have files.
    for (int i = 0; i < 4; i++) EXPECT_LE(zoo_grid.cells[i], 6) << "cell " << i;
    // a sequential grid shows entry 7 (6.2) as an empty cell, not with entry 6's knot
    nodarium_mode = 0;
    printed([] { zoo_init(6, 2, 2, 3); });
    printed([] { zoo_display_next_knot(); });
    EXPECT_EQ(number_of_beads, 11);
    // The cell for entry 7 must clear the knot of the previous turn; otherwise its 11 beads would
    // still be there.
    printed([] { zoo_display_next_knot(); });
    EXPECT_EQ(number_of_components, 0);
}

TEST_F(ZooGridTest, ASequentialGridEndsAtTheTable) {
    printed([] { zoo_init(321, 8, 8, 3); });
    // Entries 321 to 384 fill the 64 cells exactly, and the closing turn makes 65.
    EXPECT_EQ(turns(100), 65);
    EXPECT_EQ(zoo_grid.cells[0], 321);
    EXPECT_EQ(zoo_grid.cells[63], 384);
    EXPECT_EQ(nodarium_mode, 11);
    // from 330 the table runs out after 55 cells
    nodarium_mode = 0;
    printed([] { zoo_init(330, 8, 8, 3); });
    // Entries 330 to 384 are 55 cells; the next turn closes the grid with 9 cells unused.
    EXPECT_EQ(turns(100), 56);
    EXPECT_EQ(nodarium_mode, 11);
}

TEST_F(ZooGridTest, AReleaseEndsTheLoadingAndEmptyCellsLoadNothing) {
    par_vscale = 1.0;
    printed([] { zoo_init(1, 2, 2, 3); });
    printed([] { zoo_display_next_knot(); });
    // State 0 is a press and does not stop the loading; the release that follows does.
    zoo_terminate_loading(0, 0, 5, 5);
    EXPECT_EQ(nodarium_mode, 8);
    EXPECT_EQ(printed([] { zoo_terminate_loading(0, 1, 5, 5); }), " ----> Click on a knot to load it. <----\n");
    EXPECT_EQ(nodarium_mode, 11);
    make_knot({square()}, 2000);
    // One turn was taken, so just the upper left cell is filled. Picking an empty cell keeps the
    // current knot but still leaves the zoo and restores the scale.
    printed([] { zoo_load_knot(0, 1, 300, 100); });  // the upper right cell was never drawn
    EXPECT_EQ(number_of_beads, 4);
    EXPECT_EQ(nodarium_mode, 0);
    EXPECT_EQ(par_vscale, 1.0);

    // a 3 x 3 grid of a 400-pixel window leaves a pixel past the last column and row
    printed([] { zoo_init(1, 3, 3, 3); });
    turns(100);
    make_knot({chain(9)}, 2000);
    // Cells are 400 / 3 = 133 pixels wide and three of them cover x = 0 to 398, so 399 belongs to
    // no cell and the nine beads stay.
    printed([] { zoo_load_knot(2, 1, 399, 10); });
    EXPECT_EQ(number_of_beads, 9);
    printed([] { zoo_init(1, 3, 3, 3); });
    turns(100);
    make_knot({chain(9)}, 2000);
    // 140 / 133 = 1 in whole numbers, the second column. Button 2 picks as button 0 does.
    printed([] { zoo_load_knot(2, 1, 140, 10); });  // second cell: entry 2
    EXPECT_EQ(number_of_beads, 4);
    printed([] { zoo_init(1, 3, 3, 3); });
    turns(100);
    make_knot({chain(9)}, 2000);
    printed([] { zoo_load_knot(2, 1, 10, 10); });
    EXPECT_EQ(number_of_beads, 3);
}

TEST_F(ZooGridTest, AFreshGridOverOneShowingKeepsTheUsersSettings) {
    par_vscale = 2.0;
    printed([] { zoo_init(1, 2, 2, 3); });
    // The first grid has already replaced the scale. If this call saved the scale again, the pick
    // would bring back the grid's 0.35 rather than 2.0.
    printed([] { zoo_init(1, 2, 2, 3); });
    turns(10);
    printed([] { zoo_load_knot(0, 1, 10, 10); });
    EXPECT_EQ(par_vscale, 2.0);
}

}  // namespace
