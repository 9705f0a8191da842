// pix.h — the run-length PIX (24-bit colour) and MATTE (8-bit grey) image readers, and the grab of
// the view window's pixels that the image writers and the textures start from.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// opens a PIX or MATTE image along the read path and reads its 10-byte big-endian header: width and
// height (signed 16-bit), colour 1 for 24 bits a pixel, 0 for 8; the stream is left at the first line.
// false after a complaint (the stream is then closed)
bool open_pix(FILE** stream, const char* name, int* width, int* height, int* colour);
// decodes one PIX line of width pixels (runs of count, blue, green, red) into packed pixels, red in
// bits 0-7, green 8-15, blue 16-23; a run past the width is cut there; false when the file ends first
bool get_a_line_pix(FILE* stream, int width, uint32_t* pixels);
// the same for a MATTE line (runs of count, grey); the grey goes into all three colour bytes
bool get_a_line_matte(FILE* stream, int width, uint32_t* pixels);

// reads *width x *height pixels of the view window from its lower-left corner, from the back buffer
// (back true) or the front one, 4 bytes a pixel (rgba) or 3, rows bottom to top; a size of 0 or one
// larger than the window becomes the window's. Null after "can't get memory for buffer", or without
// graphics
std::unique_ptr<unsigned char[]> readFrameBuffer(int* width, int* height, bool back, bool rgba);
// the one place that chooses how the picture of the view window is taken: the frame is drawn again
// without its swap and read from the back buffer (the front buffer of a virtual display reads black),
// or from the front buffer when the window is single-buffered. Sizes as readFrameBuffer
std::unique_ptr<unsigned char[]> grab_view_window(int* width, int* height, bool rgba);
// the view window's depth buffer, width x height floats 0 to 1 from the lower left, after the same
// redraw; null without graphics or memory
std::unique_ptr<float[]> grab_view_depth(int width, int height);
// a snapshot of the knot alone for a scenery quad: drawn as tubes of the cylinder radius, fitted into a
// sphere of radius 9, orthographically (-10 .. 10 on every axis) from (0, 0, 5) into a size x size square
// of the back buffer cleared to transparent black, and read back as RGBA (rows bottom to top). The knot,
// its drawing mode and radius are as they were afterwards. False without graphics or a window that
// large.
bool knot_snapshot_pixels(int size, double cylinder_radius, bool luxo, std::vector<unsigned char>& rgba);
