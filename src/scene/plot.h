// plot.h — the value plot drawn over the view window.
// Only its reset stands so far.
#pragma once

// switches the value plot off and empties its ring buffer
void plot_init();
