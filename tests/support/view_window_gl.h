// view_window_gl.h — the real view window for the drawing tests: opened once per process under the
// test run's X server, its back buffer read into RGBA, and the guard that holds the leak check off
// while the rasteriser draws.
#pragma once

#include <GL/freeglut.h>

#include <cstdlib>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "render/frame.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/printed.h"

namespace gl_view {

// the interpreting rasteriser keeps buffers to the process end from frames the leak check cannot
// name (the driver is unloaded before it runs); what it allocates while drawing is not ours
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#else
    ~DriverAllocations() {}  // no leak check to hold off
#endif
};

enum class Rasteriser { interpreting, default_driver };

// installs gl as the graphics services and opens the view window through it unless a window is
// already open; false when the display cannot be opened. What the opening printed goes to
// start_up_output when given.
//
// llvmpipe compiles the lit pipeline at run time, and registering the compiled code's unwind tables
// deadlocks under the sanitizers' slow unwinder; the interpreting rasteriser draws the same pixels.
inline bool ensure_view_window(GlutGraphics& gl, const char* name,
                               Rasteriser rasteriser = Rasteriser::interpreting,
                               std::string* start_up_output = nullptr) {
    install_graphics(&gl);
    doing_graphics = 1;
    if (window_info[0].open) return true;
    if (rasteriser == Rasteriser::interpreting) {
        setenv("GALLIUM_DRIVER", "softpipe", 1);
        setenv("DRAW_USE_LLVM", "0", 1);
    }
    int argc = 1;
    std::string program = name;
    char* argv[] = {program.data(), nullptr};
    if (!gl.open_display(&argc, argv)) return false;
    init_window_records();
    gl.init_display_mode(glut_display_mode);
    const std::string out = printed([] {
        open_view_window(0);
        init_graphics();
    });
    if (start_up_output) *start_up_output = out;
    return true;
}

// the whole back buffer of the current window, bottom row first, four bytes a pixel
struct BackBuffer {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// waits for the drawing to finish and reads the back buffer (before any swap, it holds the frame)
inline BackBuffer read_back_buffer(GlutGraphics& gl) {
    glFinish();
    const WindowGeometry at = gl.window_geometry();
    BackBuffer b;
    b.width = at.width;
    b.height = at.height;
    b.rgba.resize(static_cast<size_t>(at.width) * at.height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, at.width, at.height, GL_RGBA, GL_UNSIGNED_BYTE, b.rgba.data());
    return b;
}

// one frame with the swap held off (the view stays single-buffered after), and its back buffer
inline BackBuffer draw_unswapped_frame(GlutGraphics& gl) {
    DriverAllocations driver;
    double_buffering_view_window = 0;
    draw_everything();
    return read_back_buffer(gl);
}

}  // namespace gl_view
