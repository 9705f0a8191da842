// Output capture: with no capture to take it, output goes back to the console after one complaint.
#include <gtest/gtest.h>

#include "foundation/console.h"
#include "scripting/lua_capture.h"
#include "support/printed.h"

namespace {

TEST(Capture, WithoutACaptureTheTextIsRefusedOnceAndCapturingStops) {
    shouldCaptureOutput = true;
    EXPECT_EQ(printed([] { output_it("lost\n"); }), " *** capturer is empty!!\n");
    EXPECT_FALSE(shouldCaptureOutput);
    EXPECT_EQ(printed([] { output_it("shown\n"); }), "shown\n");
}

}  // namespace
