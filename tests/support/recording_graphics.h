// recording_graphics.h — window-system and GL services that draw nothing and count what they are
// asked, for tests of the code that drives the windows without a display. Installed by a guard.
#pragma once

#include <string>
#include <vector>

#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "shell/windows.h"

struct RecordingGraphics : GraphicsServices {
    bool headless() const override { return false; }

    int viewports = 0, look_ats = 0, perspectives = 0, redisplays = 0, swaps = 0, flushes = 0;
    int passive_removed = 0, passive_installed = 0;
    void (*idle)() = nullptr;
    void (*display)() = nullptr;
    void (*mouse)(int, int, int, int) = nullptr;
    std::vector<unsigned> clears;
    std::vector<std::pair<unsigned, int>> timers;  // milliseconds, value
    void (*timer_callback)(int) = nullptr;
    float clear_rgba[4] = {-1, -1, -1, -1};
    WindowGeometry geometry{4, 44, 800, 800};

    void viewport(int, int, int, int) override { viewports++; }
    void look_at(const double[3], const double[3], const double[3]) override { look_ats++; }
    double last_aspect = 0;
    void perspective(double, double aspect, double, double) override {
        perspectives++;
        last_aspect = aspect;
    }
    void post_redisplay() override { redisplays++; }
    void swap_buffers() override { swaps++; }
    void flush() override { flushes++; }
    void clear(unsigned bits) override { clears.push_back(bits); }
    void clear_colour(float r, float g, float b, float a) override {
        clear_rgba[0] = r, clear_rgba[1] = g, clear_rgba[2] = b, clear_rgba[3] = a;
    }
    void set_passive_motion_callback(void (*f)(int, int)) override { (f ? passive_installed : passive_removed)++; }
    void set_idle_callback(void (*f)()) override { idle = f; }
    void set_display_callback(void (*f)()) override { display = f; }
    void set_mouse_callback(void (*f)(int, int, int, int)) override { mouse = f; }
    void add_timer(unsigned ms, void (*f)(int), int value) override {
        timers.push_back({ms, value});
        timer_callback = f;
    }
    WindowGeometry window_geometry() override { return geometry; }
};

// installs the recorder (RecordingGraphics or a test's own kind of it) as if the view window were open
// in a run with graphics; puts all back after
template <typename Recorder>
struct WithGraphics {
    Recorder g;
    int saved_graphics = doing_graphics;
    WindowInfo saved_view = window_info[0];
    WithGraphics() {
        install_graphics(&g);
        doing_graphics = 1;
        window_info[0].open = 1;
        window_info[0].id = 1;
    }
    ~WithGraphics() {
        install_graphics(nullptr);
        doing_graphics = saved_graphics;
        window_info[0] = saved_view;
    }
};
using WithRecordingGraphics = WithGraphics<RecordingGraphics>;
