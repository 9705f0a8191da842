// plot.h — the value plot drawn over the view window in the txt pass: a ring buffer of recent values
// drawn as a polyline or points above two axes.
#pragma once

// the txt pass draws the plot while it is 1
extern int plotting_data;
// the ring: its values (null until `plot numvalues`), size, write count and the oldest value's index
extern double* plot_values;
extern int plot_size, plot_count, plot_start;
// 0 line strip, 1 points; the origin in window pixels and the vertical scale
extern int plot_style;
extern double plot_origin[2], plot_scale;

// stores |v| in the ring (nothing without a ring)
void plot_value(double v);
// switches the value plot off and empties the ring's count
void plot_init();
// a new ring of n values, or of the width the window offers when n lies outside 40 .. 10000; the size used
int plot_numvalues(int n, int window_width);
// the value at position i, oldest first
double plot_value_at(int i);
// draws the plot
void plot_data();
// the test sine from the program clock
void plot_sine();

