// viewport_overlay.h — the viewport overlay drawn on top of the scene in window space: the rectangular
// grid, or a list of pen commands whose coordinates are given relative to the window's edges or centre.
#pragma once

#include <string>
#include <vector>

// 0 off, 1 grid, 2 pen commands; the frame draws the overlay after the specials while it is non-zero
extern int vpshow;

// one pen command: 1 moveto, 2 lineto (x, y converted from the texts), 3 colour (red, green, blue in x y z,
// or a colour named by the first text), 4 width (in x)
struct ViewportCommand {
    double x = 0, y = 0, z = 0;
    std::string tx, ty;
    int kind = 0;
};
extern std::vector<ViewportCommand> com;
extern bool viewport_debugging;

// a coordinate text over the extent (window pixels): "pN" percent, "<N" from the low edge, ">N" from the
// high edge, a plain number from the centre; the overlay's projection spans -extent .. extent
double viewport_convert(const char* text, double extent);
// whether a coordinate text holds a number once its prefix letters are removed
bool viewport_coordinate_ok(const char* text);
// `vpshow` with its words; the first use registers the overlay's reset
void viewport_command(const char* word, const char* a, const char* b, double x, double y, double z, int count);
// the overlay's reset: off and an empty list
void viewport_reset();
// draws the overlay
void draw_viewport_objects();
