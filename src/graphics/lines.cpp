// lines.cpp — plain lines through the graphics services.
#include "graphics/lines.h"

#include "foundation/run_flags.h"
#include "graphics/graphics.h"

// Draws a run of points or a single segment as one begin, vertices, end sequence; both functions
// return early when doing_graphics is off.
void drawLineLoop(const double* colour, const double (*points)[3], int n, bool closed) {
    if (!doing_graphics || n < 1) return;
    GraphicsServices& g = graphics();
    g.colour(static_cast<float>(colour[0]), static_cast<float>(colour[1]), static_cast<float>(colour[2]), 1.0f);
    // GL's code 3 joins the last point to the first; 2 leaves the line open.
    g.begin_primitive(closed ? 3 : 2);
    for (int k = 0; k < n; k++) g.vertex(points[k]);
    g.end_primitive();
}

void drawLine(const double* a, const double* b) {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.begin_primitive(2);
    g.vertex(a);
    g.vertex(b);
    g.end_primitive();
}
