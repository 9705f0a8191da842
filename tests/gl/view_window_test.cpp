// The real view window under the X server of the test run: it opens where the screen's rule puts it,
// every frame clears it to the background (read from the back buffer before the swap), a frame with
// drawing off touches nothing, and the window system's reshape reaches the window record.
#include <gtest/gtest.h>

#include <unistd.h>

#include <GL/freeglut.h>

#include <cstdlib>
#include <vector>

#include "foundation/parameters.h"
#include "render/frame.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/printed.h"
#include "support/view_window_gl.h"

// Mesa's and freeglut's memory kept to the process end is not ours (tests/gl/lsan.supp has the same
// list for the program); its frames show only with the slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa.so\nleak:libglut.so\nleak:libGL.so\nleak:libGLX.so\nleak:libX11.so\nleak:libLLVM\n"
           "leak:_dri.so\n";
}

namespace {

// the GL services, reading the centre pixel of the back buffer before each swap
struct BackBufferReader : GlutGraphics {
    std::vector<unsigned char> last{0, 0, 0, 0};
    int swaps = 0;
    void swap_buffers() override {
        const WindowGeometry at = window_geometry();
        glReadBuffer(GL_BACK);
        glReadPixels(at.width / 2, at.height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, last.data());
        swaps++;
        GlutGraphics::swap_buffers();
    }
};

BackBufferReader reader;
bool opened = false;
std::string start_up_output;

struct ViewWindow : testing::Test {
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (opened) return;
        // the driver the program itself gets: the start-up line names it
        ASSERT_TRUE(gl_view::ensure_view_window(reader, "view_window_test", gl_view::Rasteriser::default_driver,
                                                &start_up_output));
        opened = true;
    }
    // lets the window system deliver what is pending
    static void pump(int turns) {
        for (int k = 0; k < turns; k++) glutMainLoopEvent();
    }
};

TEST_F(ViewWindow, OpensAt4And44As800By800OnA1440By900Screen) {
    ASSERT_EQ(reader.screen_width(), 1440) << "the tests expect the 1440x900 screen of run-tests.sh";
    const WindowInfo& view = window_info[0];
    EXPECT_EQ(view.open, 1);
    EXPECT_STREQ(view.name, "view");
    EXPECT_EQ(view.width, 800);
    EXPECT_EQ(view.height, 800);
    EXPECT_EQ(view.x, 4);
    EXPECT_EQ(view.y, 44);
    EXPECT_EQ(side_window_x, 726 + 108) << "min(899 * 827 / 1024, 827) + 108";
    EXPECT_NE(start_up_output.find("Renderer: llvmpipe"), std::string::npos) << start_up_output;
}

TEST_F(ViewWindow, EveryFrameClearsToTheBackground) {
    const int back = par_back;
    struct Case {
        int packed;
        unsigned char r, g, b;
    };
    for (const Case& c : {Case{0x0000ff00, 0, 255, 0}, Case{0x00ff0000, 0, 0, 255}, Case{0x00000080, 128, 0, 0}}) {
        par_back = c.packed;
        const int swaps = reader.swaps;
        draw_everything();
        EXPECT_EQ(reader.swaps, swaps + 1);
        EXPECT_EQ(reader.last[0], c.r) << std::hex << c.packed;
        EXPECT_EQ(reader.last[1], c.g) << std::hex << c.packed;
        EXPECT_EQ(reader.last[2], c.b) << std::hex << c.packed;
    }
    par_drawing = 0;
    const int swaps = reader.swaps;
    draw_everything();
    EXPECT_EQ(reader.swaps, swaps) << "drawing off: no frame at all";
    par_drawing = 1;
    par_back = back;
}

TEST_F(ViewWindow, AReshapeReachesTheWindowRecord) {
    select_view_window();
    glutReshapeWindow(600, 400);
    // the server answers in its own time: on a loaded machine that can take a while
    for (int k = 0; k < 2500 && window_info[0].width != 600; k++) {
        pump(1);
        usleep(2000);
    }
    EXPECT_EQ(window_info[0].width, 600);
    EXPECT_EQ(window_info[0].height, 400);
    EXPECT_DOUBLE_EQ(aspect_ratio_view_window, 1.5);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 600);
    EXPECT_EQ(viewport[3], 400);
}

}  // namespace
