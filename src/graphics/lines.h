// lines.h — plain lines through the graphics services, for every floor that draws.
#pragma once

// the points as one line loop (closed) or strip in the colour; nothing without graphics
void drawLineLoop(const double colour[3], const double (*points)[3], int n, bool closed);
// one line segment in the current colour; nothing without graphics
void drawLine(const double a[3], const double b[3]);
