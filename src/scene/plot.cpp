// plot.cpp — the value plot and the trough tables.
#include "scene/plot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"

// Keeps the latest values in a ring buffer and draws them as a curve over two axes. plot_numvalues
// must allocate the ring before plot_value stores anything; plot_data then reads it through
// plot_value_at, oldest first.
int plotting_data = 0;
double* plot_values = nullptr;
int plot_size = 0, plot_count = 0, plot_start = 0;
int plot_style = 0;
double plot_origin[2] = {25.0, 25.0}, plot_scale = 1.0;

void plot_value(double v) {
    if (!plot_values || plot_size < 1) return;
    plot_values[plot_count % plot_size] = std::fabs(v);
    // Once full, each new value replaces the oldest: with size 40 the 41st goes into slot 0 and
    // the start moves to 1.
    if (plot_count >= plot_size) plot_start = (plot_start + 1) % plot_size;
    plot_count++;
}

void plot_init() {
    plotting_data = 0;
    plot_count = plot_start = 0;
}

int plot_numvalues(int n, int window_width) {
    free(plot_values);
    plot_values = nullptr;
    if (n < 40 || n > 10000) {
        // A size outside 40 to 10000 is replaced by one fitted to the window: width 500 and origin
        // 25 give 470.
        n = window_width - static_cast<int>(std::lround(plot_origin[0] + 5.0));
        // a narrow window never gives less than the smallest ring
        if (n < 40) n = 40;
        output_it("using `plot numvalues %d'\n", n);
    }
    plot_count = plot_start = 0;
    // Zeroed slots make the unfilled part plot as a flat line; a failed allocation sets the size
    // to 0, which turns storing off.
    plot_values = static_cast<double*>(calloc(static_cast<size_t>(n), sizeof(double)));
    plot_size = plot_values ? n : 0;
    return n;
}

double plot_value_at(int i) {
    if (!plot_values || plot_size < 1) return 0;
    return plot_values[(plot_start + i) % plot_size];
}

void plot_data() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.colour(1, 1, 0, 1);
    g.push_matrix();
    g.translate(plot_origin[0], plot_origin[1], 0);
    g.scale(1, plot_scale, 0);
    const double axes[3][3] = {{0, 200, 0}, {0, 0, 0}, {800, 0, 0}};
    g.begin_primitive(2);
    for (const auto& p : axes) g.vertex(p);
    g.end_primitive();
    if (plot_values) {
        if (plot_style == 1) g.begin_more_primitive(1);
        else g.begin_primitive(2);
        for (int i = 0; i < plot_size; i++) {
            const double p[3] = {static_cast<double>(i), plot_value_at(i), 0};
            g.vertex(p);
        }
        g.end_primitive();
    }
    g.pop_matrix();
}

// The test signal swings between 0 and 216.
void plot_sine() { plot_value((sin(elapsed_T() * 9.686577348568528) + 1.0) * 108.0); }
