// windows_commands.cpp — the window commands: cursor, winfo, enable, wintest, wlayout, scissor, screen,
// push/pop, pixaspect, resize, vport, font, wincom, window, clear.
#include "command/shell/windows_commands.h"

#include <cstdio>
#include <cstring>
#include <numeric>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "graphics/graphics.h"
#include "model/arrays.h"
#include "shell/command_window.h"
#include "shell/windows.h"

namespace {
// a composed command line, run without entering the typed-line history
void run_unrecorded(const char* text) {
    // The copy is bounded by input_line_size; a longer text is cut short, not written past the
    // buffer.
    char line[input_line_size];
    snprintf(line, sizeof line, "%s", text);
    run_line(line);
}
}  // namespace

namespace {
void cursor_command(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // npar goes along because ints[0] alone cannot tell a given 0 from a missing argument.
    set_cursor(ints[0], npar);
}

void winfo_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    print_window_info(words[1], words[2], npar);
}

void enable_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // One handler serves both words, and words[0] tells which was typed. In `enable NAME 2` the 2
    // is words[2], hence ints[1]; without it 0 is passed.
    enable_disable(strcmp(words[0], "enable") == 0, words[1], npar >= 2 ? ints[1] : 0, npar);
}

void wintest_command(char[][command_word_size], int*, double*, unsigned char*, int) { wintest(); }

void wlayout_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    window_layout(words[1], 0);
}

void scissor_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_scissor(words[1], ints[0], ints[1], ints[2], ints[3], npar);
}

void screen_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // The screen table is refreshed first because every form below reads either numScreens or
    // screenRect.
    getScreenInfo();
    // `-n` returns before the view window is updated or selected, so asking for the count leaves
    // the current window alone.
    if (npar >= 1 && strcmp(words[1], "-n") == 0) {
        snprintf(output_buffer, sizeof output_buffer, "%d\n", numScreens);
        output_it(output_buffer);
        return;
    }
    update_window_info();
    select_view_window();
    if (npar == 0) {
        for (const auto& [k, r] : screenRect) {
            // A screen with height 0 prints a ratio of 0.00 instead of dividing by zero. A 1920 by
            // 1080 screen prints 1.78.
            snprintf(output_buffer, sizeof output_buffer, "%d: %d x %d (%d:%d, %.2f) at %d, %d\n", k, r.width,
                     r.height, r.ratio_w, r.ratio_h, r.height ? static_cast<double>(r.width) / r.height : 0.0, r.x,
                     r.y);
            output_it(output_buffer);
        }
    } else if (strcmp(words[1], "s") == 0) {
        for (const auto& [k, r] : screenRect) {
            // Compact form for one line of output: each screen becomes a record such as
            // `1920x1080:0,0|`.
            snprintf(output_buffer, sizeof output_buffer, "%dx%d:%d,%d|", r.width, r.height, r.x, r.y);
            output_it(output_buffer);
        }
        // With a further word after `s` the newline is left out, so the caller's next output
        // continues the same line.
        if (npar == 1) output_it("\n");
    } else if (strcmp(words[1], "last") == 0) {
        // Screens are numbered from 0, so the last of three is screen 2.
        moveToScreen(numScreens - 1);
    } else if (strcmp(words[1], "main") == 0) {
        // The test keeps the subscript from being used on an empty table.
        if (!screenRect.empty()) {
            snprintf(output_buffer, sizeof output_buffer, "%dx%d\n", screenRect[0].ratio_w, screenRect[0].ratio_h);
            output_it(output_buffer);
        }
    } else if (npar == 1 && alldigits(words[1])) {
        moveToScreen(ints[0]);
    }
    (void)types;
}

void push_pop_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (!doing_graphics) return;
    const bool pop = strcmp(words[0], "pop") == 0;
    if (npar == 0) {
        // Each composed line comes back to this handler with a number, so every window passes the
        // same range and open checks as a typed one. Window 0 is handled last.
        run_unrecorded("pop 1");
        run_unrecorded("pop 2");
        run_unrecorded("pop 0");
        return;
    }
    const int k = ints[0];
    // The range test must come before window_open and window_info, which are both used with k. A
    // number outside 0 to 9 is dropped without a complaint.
    if (k < 0 || k > 9 || !window_open(k)) return;
    // pop_window and push_window take no window argument, so the wanted window has to be made
    // current first.
    graphics().set_window(window_info[k].id);
    if (pop) graphics().pop_window();
    else graphics().push_window();
}

void pixaspect_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    set_pixel_aspect_ratio(reals[0], reals[1], npar);
}

void resize_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // A colon marks a word as an aspect ratio. `resize 16:9 900` has it first, `resize 1600 16:9`
    // second; with no colon at all the arguments go to resize_window as typed. words[2] is looked
    // at only when it was given.
    const bool first = strchr(words[1], ':') != nullptr, second = npar >= 2 && strchr(words[2], ':') != nullptr;
    if (!first && !second) {
        resize_window(-1, words[1], ints[0], ints[1], ints[2], ints[3], ints[4], npar);
        return;
    }
    int a = 0, b = 0, width = 0, height = 0;
    if (first) {
        sscanf(words[1], "%d:%d", &a, &b);
        // With the ratio first, the given side is the height, taken from ints[1]. If it is
        // missing, the present height of the view window is used, which needs that window to exist
        // and be selected.
        int side = npar >= 2 ? ints[1] : 0;
        if (npar < 2 && view_window_ready()) {
            select_view_window();
            side = graphics().window_geometry().height;
        }
        // aspect_size fills in both sizes; when it returns false nothing is resized.
        if (!aspect_size(a, b, side, true, &width, &height)) return;
    } else {
        sscanf(words[2], "%d:%d", &a, &b);
        // Here the known side comes first on the line, so it is ints[0], and the flag is false
        // instead of true.
        if (!aspect_size(a, b, ints[0], false, &width, &height)) return;
    }
    if (par_verbose) {
        // Dividing by the common divisor reduces the real size to its ratio: 1600 by 900 has
        // divisor 100 and reports 16:9.
        const int common = std::gcd(width, height);
        snprintf(output_buffer, sizeof output_buffer, "resize view window to %dx%d (%d:%d aspect ratio)\n", width,
                 height, width / common, height / common);
        output_it(output_buffer);
    }
    // The computed size is handed over as if two plain numbers had been typed, which is why the
    // count is 2 and the word is empty.
    resize_window(0, "", width, height, 0, 0, 0, 2);
}

void vport_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_viewport(1, words[1], ints[0], ints[1], ints[2], ints[3], npar);
}

void font_command(char[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    if (!doing_graphics) return;
    // The first argument is read as an integer and the second as a real, so the indices 0 and 1
    // point into different arrays.
    set_prop_font_new(ints[0], reals[1], npar);
}

void wincom_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    window_command(words, ints, reals, npar);
}

void window_command_handler(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (!view_window_ready() || npar != 1) return;
    select_view_window();
    const WindowGeometry at = graphics().window_geometry();
    if (strcmp(words[1], "push") == 0) {
        // Only width and height are remembered, not the position. Pushes nest, and each `window
        // pop` brings back the latest size.
        windowStateStack.push({at.width, at.height});
    } else if (strcmp(words[1], "pop") == 0) {
        // top() on an empty std::stack is undefined, so this test has to come before the reshape.
        if (windowStateStack.empty()) {
            complain("nothing to pop");
            return;
        }
        graphics().reshape_window(windowStateStack.top().first, windowStateStack.top().second);
        // Removed only after both values have been read from the top.
        windowStateStack.pop();
    } else {
        complain("unknown option `%s'", words[1]);
    }
}

void clear_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    if (doing_graphics) run_unrecorded("#102 echo");
}
}  // namespace

// Names joined by a comma reach the same handler, so the handlers of `enable,disable` and
// `push,pop` look at words[0] to tell them apart.
void DISPATCH_window() {
    commandDispatch::addCallback("cursor", cursor_command);
    commandDispatch::addCallback("winfo", winfo_command);
    commandDispatch::addCallback("enable,disable", enable_command);
    commandDispatch::addCallback("wintest", wintest_command);
    commandDispatch::addCallback("wlayout,wlay", wlayout_command);
    commandDispatch::addCallback("scissor", scissor_command);
    commandDispatch::addCallback("screen,screens", screen_command);
    commandDispatch::addCallback("push,pop", push_pop_command);
    commandDispatch::addCallback("pixaspect", pixaspect_command);
    commandDispatch::addCallback("resize", resize_command);
    commandDispatch::addCallback("vport", vport_command);
    commandDispatch::addCallback("font", font_command);
    commandDispatch::addCallback("wincom", wincom_command);
    commandDispatch::addCallback("window", window_command_handler);
    commandDispatch::addCallback("clear", clear_command);
}
