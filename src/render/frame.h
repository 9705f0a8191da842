// frame.h — the frame of the view window: the GL state, and the redraw after a command changed the knot.
// Commands set par_dirty; the frame notices and redraws.
#pragma once

// called after every command: with graphics, while commands come from a file or standard input,
// posts a redisplay of the view window when something drawn changed
void check_if_redraw_needed();
// with n non-zero stores n as the screen width (height) override and returns 0; with n 0 returns the
// override, or the screen's own size while none is set (0 without graphics)
int Nodarium_screenWidth(int n);
int Nodarium_screenHeight(int n);
