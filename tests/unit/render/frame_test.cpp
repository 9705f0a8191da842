// The redraw policy and the frame: the first dirt check finds dirt, a watched value makes the view
// dirty (some only while their drawing is on, par_ztrans never), a NaN always does; a redisplay is
// posted only for commands from a file or standard input; the frame clears to the background and
// swaps, and draws nothing while par_drawing is 0; the triptych projection is a third as wide; a stereo
// visual's frame draws each eye into its own back buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/run_flags.h"
#include "foundation/parameters.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/frame_options.h"
#include "render/view.h"
#include "scene/stereo.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

// one change of a watched (or unwatched) value, and whether it makes the view dirty
struct DirtCase {
    const char* what;
    // Runs on a view the fixture has just left without dirt, so the check that follows answers for
    // this change alone.
    std::function<void()> change;
    bool dirty;
};

struct FrameTest : testing::Test {
    // The watched values are copied when the fixture is built, before SetUp or a test body can
    // touch them. par_ncur is held as a double beside the others and cast back to int in TearDown.
    int drawing_mode = knot_drawing_mode;
    double ztrans = par_ztrans, ncur = par_ncur, bradius = par_bradius, xtrans = par_xtrans;
    void SetUp() override {
        // The first check of a run reports dirt whatever the values are, so its answer is dropped
        // and the flag cleared; otherwise a test that expects an unchanged view would fail.
        check_for_dirt();
        par_dirty = 0;
    }
    void TearDown() override {
        knot_drawing_mode = drawing_mode;
        par_ztrans = ztrans;
        par_ncur = static_cast<int>(ncur);
        par_bradius = bradius;
        par_xtrans = xtrans;
        // This check takes the restored values as the ones last seen. Without it the next check
        // would report the restoring itself as a change.
        check_for_dirt();
        par_dirty = 0;
    }
};

TEST_F(FrameTest, WatchedValuesMakeTheViewDirty) {
    // Rows that switch knot_drawing_mode run a check and clear par_dirty before they touch
    // par_ncur or par_bradius, so the switch is absorbed and only the second change is measured.
    // The NaN row does the same after setting par_xtrans: its value does not move again, yet the
    // next check must still report dirt, because a NaN compares unequal even to itself.
    const DirtCase cases[] = {
        {"nothing changed", [] {}, false},
        {"par_ztrans is not watched", [] { par_ztrans += 1; }, false},
        {"par_xtrans is", [] { par_xtrans += 1; }, true},
        {"par_ncur while tubes are drawn", [] { knot_drawing_mode = 1; check_for_dirt(); par_dirty = 0; par_ncur += 1; }, true},
        {"par_ncur while they are not", [] { knot_drawing_mode = 0x10; check_for_dirt(); par_dirty = 0; par_ncur += 1; }, false},
        {"par_bradius while beads are drawn", [] { knot_drawing_mode = 0x10; check_for_dirt(); par_dirty = 0; par_bradius += 0.1; }, true},
        {"par_bradius while they are not", [] { knot_drawing_mode = 1; check_for_dirt(); par_dirty = 0; par_bradius += 0.1; }, false},
        {"a NaN is always a change", [] { par_xtrans = NAN; check_for_dirt(); par_dirty = 0; }, true},
    };
    for (const DirtCase& c : cases) {
        c.change();
        EXPECT_EQ(check_for_dirt() != 0, c.dirty) << c.what;
        // Called by hand so that each row starts from the saved values with no dirt left by the
        // row before; the framework's own call at the end then restores the same values once more.
        TearDown();
    }
}

TEST_F(FrameTest, AFlagSetElsewhereIsReportedToo) {
    // No watched value moves here: the flag alone has to make the check return 1.
    par_dirty = 1;
    EXPECT_EQ(check_for_dirt(), 1);
    par_dirty = 0;
}

TEST_F(FrameTest, ARedisplayIsPostedOnlyForCommandsFromAFileOrStandardInput) {
    WithRecordingGraphics with;
    // The fixture does not keep these two flags, so the test saves them and puts them back itself.
    const int stdin_flag = read_from_stdin, file_flag = read_from_file;
    read_from_stdin = read_from_file = 0;
    // The change made while both flags are 0 posts nothing but is not lost: once read_from_stdin
    // is 1, the same pending dirt posts the first redisplay.
    par_xtrans += 1;
    check_if_redraw_needed();
    EXPECT_EQ(with.g.redisplays, 0) << "a typed or timed line gets its own check";
    read_from_stdin = 1;
    check_if_redraw_needed();
    EXPECT_EQ(with.g.redisplays, 1);
    // No frame is drawn in this test to use up the dirt, so the flag is cleared by hand.
    par_dirty = 0;
    check_if_redraw_needed();
    EXPECT_EQ(with.g.redisplays, 1) << "nothing changed since";
    read_from_stdin = 0;
    read_from_file = 1;
    par_vscale *= 2;
    check_if_redraw_needed();
    EXPECT_EQ(with.g.redisplays, 2);
    // Doubling and then halving gives back the exact floating-point value, so no saved copy is
    // needed.
    par_vscale /= 2;
    read_from_stdin = stdin_flag;
    read_from_file = file_flag;
}

TEST_F(FrameTest, TheFrameClearsToTheBackgroundAndSwaps) {
    WithRecordingGraphics with;
    const int back = par_back;
    par_back = 0x00ff0000;  // blue, red in the low byte
    draw_everything();
    ASSERT_EQ(with.g.clears.size(), 1u);
    EXPECT_EQ(with.g.clears[0], clear_colour_bit | clear_depth_bit);
    EXPECT_FLOAT_EQ(with.g.clear_rgba[0], 0.0f);
    EXPECT_FLOAT_EQ(with.g.clear_rgba[2], 1.0f);
    EXPECT_EQ(with.g.swaps, 1);

    // -1 lies outside the colour range, so it survives only if the second frame does not set the
    // clear colour again.
    with.g.clear_rgba[2] = -1;
    draw_everything();
    EXPECT_FLOAT_EQ(with.g.clear_rgba[2], -1.0f) << "an unchanged clear colour is not handed over again";

    par_drawing = 0;
    draw_everything();
    // Two frames have swapped so far; a count still at 2 shows that the third call made no swap.
    EXPECT_EQ(with.g.swaps, 2) << "nothing at all while par_drawing is 0";
    par_drawing = 1;

    // With "n" the view window's mask clears nothing, so the clear seen in the next frame can come
    // only from clear_once, which that frame uses up.
    set_clear_function(0, "n", 0, 1);
    clear_once = 1;
    draw_everything();
    EXPECT_EQ(with.g.clears.back(), clear_colour_bit | clear_depth_bit) << "clear_once clears whatever the mask";
    const size_t clears = with.g.clears.size();
    draw_everything();
    EXPECT_EQ(with.g.clears.size(), clears) << "then the mask holds again";
    set_clear_function(0, "zf", 0, 1);
    par_back = back;
}

TEST_F(FrameTest, TheTriptychProjectionIsAThirdOfTheViewWindowsAspect) {
    WithRecordingGraphics with;
    // 300 / 100 is an aspect of 3, and a third of it gives the 1.0 expected below.
    window_info[0].width = 300;
    window_info[0].height = 100;
    set_triptych(0);
    EXPECT_EQ(with.g.redisplays, 1);
    EXPECT_EQ(with.g.perspectives, 0) << "0 only redisplays";
    set_triptych(1);
    EXPECT_EQ(with.g.perspectives, 1);
    EXPECT_DOUBLE_EQ(with.g.last_aspect, 1.0);
    EXPECT_EQ(draw_as_triptych, 1);
    set_triptych(0);
}

TEST_F(FrameTest, DispQueryPrintsAnEmptyIntervalAsAnInfiniteRate) {
    WithRecordingGraphics with;
    // Zero intervals print as inf, and the single 0.5 as 1 / 0.5 = 2.000, which also shows that
    // the list starts at entry 0.
    for (double& interval : comp_deltaT) interval = 0;
    comp_deltaT[0] = 0.5;
    index_deltaT = 29;  // this query's own interval lands in the last entry
    const std::string rates = printed([] { set_display_option("query", 0, 0, 1); });
    const std::string expected = "2.000 inf inf inf inf inf \n"
                                 "inf inf inf inf inf inf \n"
                                 "inf inf inf inf inf inf \n"
                                 "inf inf inf inf inf inf \n"
                                 "inf inf inf inf inf ";
    // Four lines of six and one of five make 29 entries. The thirtieth holds the time measured by
    // this very query and cannot be foretold, so only the text before it is compared.
    EXPECT_EQ(rates.substr(0, expected.size()), expected);
    EXPECT_EQ(with.g.swaps, 1) << "then a frame is drawn";
}

// a stereo visual: what each eye's buffer gets
struct EyeBufferRecorder : RecordingGraphics {
    std::vector<int> eyes;
    std::vector<std::pair<int, unsigned>> eye_clears;  // the eye buffer in force, the bits cleared
    // -1 stands for both eyes' buffers, the state before a frame chooses one.
    int current = -1;
    void draw_eye_buffer(int eye) override {
        eyes.push_back(eye);
        current = eye;
    }
    void clear(unsigned bits) override {
        // The base recorder still gets the call, so its own list of clears stays complete.
        RecordingGraphics::clear(bits);
        eye_clears.push_back({current, bits});
    }
};

TEST_F(FrameTest, AStereoVisualGivesEachEyeItsBackBufferAndItsFrustum) {
    WithGraphics<EyeBufferRecorder> with;
    const int stereo = drawing_in_stereo, mode = tr_projection_mode;
    drawing_in_stereo = 1;
    clear_once = 1;
    draw_everything();
    EXPECT_EQ(with.g.eyes, (std::vector<int>{0, 1, -1})) << "left, right, then both again";
    const std::vector<std::pair<int, unsigned>> first = {{0, clear_colour_bit | clear_depth_bit},
                                                         {1, clear_colour_bit | clear_depth_bit}};
    EXPECT_EQ(with.g.eye_clears, first) << "a clear request clears both eyes whole";
    EXPECT_EQ(with.g.swaps, 1);
    EXPECT_EQ(with.g.look_ats, 2) << "one camera per eye";

    // Emptied so that the second frame, drawn after clear_once has been used up, is compared by
    // itself.
    with.g.eye_clears.clear();
    draw_everything();
    const std::vector<std::pair<int, unsigned>> then = {{0, view_window_clear_mask}, {1, view_window_clear_mask}};
    EXPECT_EQ(with.g.eye_clears, then) << "then each eye by the view window's mask";

    // the right eye's frustum is the projection the tiled image repeats
    double f[6], e[3];
    // The right eye is drawn last, so the tr_ values still hold its frustum. The six numbers in f
    // come in the order left, right, bottom, top, near, far.
    stereo_eye_frustum(1, f, e);
    EXPECT_EQ(tr_projection_mode, 2);
    const double recorded[6] = {tr_frustum_left, tr_frustum_right, tr_frustum_bottom,
                                tr_frustum_top,  tr_frustum_near,  tr_frustum_far};
    for (int k = 0; k < 6; k++) EXPECT_DOUBLE_EQ(recorded[k], f[k]) << k;
    drawing_in_stereo = stereo;
    tr_projection_mode = mode;
}

}  // namespace
