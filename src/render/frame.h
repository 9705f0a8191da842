// frame.h — the frame of the view window: the GL state, and the redraw after a command changed the knot.
// Commands set par_dirty; the frame notices and redraws.
#pragma once

// called after every command: with graphics, while commands come from a file or standard input,
// posts a redisplay of the view window when something drawn changed
void check_if_redraw_needed();
