// The pointer in the tangle solver's solution view: a button under the pointer lights up and goes dark when
// the pointer leaves; a press and release on it runs its command; a release after dragging off runs nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/parameters.h"
#include "graphics/window_records.h"
#include "interact/tsolver_pointer.h"
#include "scene/view_window_texts.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

class SolverPointer : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        init_view_window_texts();
        window_info[0].view_height = 400;
        // one button from (100, 100) to (200, 140) in window pixels, y upwards
        ViewWindowText& b = vwt[3];
        b.active = b.button = 1;
        snprintf(b.command, sizeof b.command, "vscale = 0.75");
        b.box_pixels[0][0] = 100, b.box_pixels[0][1] = 100;
        b.box_pixels[1][0] = 200, b.box_pixels[1][1] = 100;
        b.box_pixels[2][0] = 200, b.box_pixels[2][1] = 140;
        b.box_pixels[3][0] = 100, b.box_pixels[3][1] = 140;
        view_window_text_active_buttons = 1;
        par_vscale = 0.5;
    }
    void TearDown() override { init_view_window_texts(); }
};

// the button's middle, y from the top
constexpr int bx = 150, by = 400 - 120;

TEST_F(SolverPointer, MovingOverAButtonLightsItUp) {
    tsolverMoveFunc(bx, by);
    EXPECT_EQ(tsolver_vwt_button_current, 3);
    EXPECT_EQ(vwt[3].state, 1);
    tsolverMoveFunc(10, 10);
    EXPECT_EQ(tsolver_vwt_button_current, -1);
    EXPECT_EQ(vwt[3].state, 0);
}

TEST_F(SolverPointer, APressAndReleaseOnTheButtonRunsItsCommand) {
    tsolverMoveFunc(bx, by);
    tsolverMouseUpDownFunc(0, 0, bx, by);
    EXPECT_EQ(vwt[3].state, 2);
    testing::internal::CaptureStdout();
    tsolverMouseUpDownFunc(0, 1, bx, by);
    testing::internal::GetCapturedStdout();
    EXPECT_DOUBLE_EQ(par_vscale, 0.75);
    EXPECT_EQ(vwt[3].state, 0);
}

TEST_F(SolverPointer, AReleaseAfterDraggingOffRunsNothing) {
    tsolverMoveFunc(bx, by);
    tsolverMouseUpDownFunc(0, 0, bx, by);
    tsolverDragFunc(10, 10);
    EXPECT_EQ(vwt[3].state, 3);
    tsolverMouseUpDownFunc(0, 1, 10, 10);
    EXPECT_DOUBLE_EQ(par_vscale, 0.5);
}

}  // namespace
