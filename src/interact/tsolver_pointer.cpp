// tsolver_pointer.cpp — presses, drags and moves in the solution view.
#include "interact/tsolver_pointer.h"

#include <cstdio>

#include "foundation/line_runner.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "interact/trackball.h"
#include "scene/view_window_texts.h"

// Tracks the pointer over the view-window buttons and runs a button's command when it is pressed
// and released on the same button. Moves record the button under the pointer, a press takes hold
// of that one, and drags update it until the release. A press away from the buttons starts a zoom,
// whose drags go to the trackball.
int tsolver_vwt_button_current = -1, tsolver_vwt_button_pressed = -1;

namespace {
constexpr int cursor_left_right = 11;
}

void tsolverMouseUpDownFunc(int, int state, int x, int y) {
    if (state == 0) {
        if (tsolver_vwt_button_current < 0) {
            // The gesture is set here because the call below only stores the starting values.
            trackmouse_what_to_do = 1;
            graphics().set_cursor_shape(cursor_left_right);
            track_mouse_for_scale_down(x, y);
        } else {
            tsolver_vwt_button_pressed = tsolver_vwt_button_current;
            vwt[tsolver_vwt_button_pressed].state = 2;
            postRedisplayForWindow(0);
        }
        return;
    }
    set_cursor(0, 1);
    // Releasing elsewhere cancels the press, and the command is not run.
    if (tsolver_vwt_button_pressed >= 0 && tsolver_vwt_button_pressed == tsolver_vwt_button_current) {
        ViewWindowText& b = vwt[tsolver_vwt_button_pressed];
        // The command is copied and the button's state reset before the run, so nothing here
        // depends on vwt afterwards.
        char line[sizeof b.command + 1];
        snprintf(line, sizeof line, "%s", b.command);
        b.state = 0;
        run_line(line);
        postRedisplayForWindow(0);
    }
    tsolver_vwt_button_pressed = tsolver_vwt_button_current = -1;
}

void tsolverDragFunc(int x, int y) {
    if (tsolver_vwt_button_pressed < 0) {
        trackball_mouse_drag(x, y);
        return;
    }
    const int under = view_window_text_which_button(x, y);
    // A held button shows state 2 under the pointer and 3 while the pointer is off it, and coming
    // back restores 2.
    vwt[tsolver_vwt_button_pressed].state = under == tsolver_vwt_button_pressed ? 2 : 3;
    tsolver_vwt_button_current = under;
    postRedisplayForWindow(0);
}

void tsolverMoveFunc(int x, int y) {
    const int under = view_window_text_which_button(x, y);
    if (under != tsolver_vwt_button_current) {
        postRedisplayForWindow(0);
        if (tsolver_vwt_button_current >= 0) vwt[tsolver_vwt_button_current].state = 0;
        if (under >= 0) vwt[under].state = 1;
    }
    tsolver_vwt_button_pressed = -1;
    tsolver_vwt_button_current = under;
}
