// image_encoders.h — the bitmap formats written through libraries (PNG, JPEG, TIFF, GIF, JPEG 2000)
// and our own 24-bit BMP. Every encoder takes 3 bytes a pixel (red, green, blue), rows top to bottom,
// and writes to an open stream; false when the library refused or the stream failed.
#pragma once

#include <cstdio>

// the formats, by their bit in the image format table
enum ImageFormatBit {
    image_ppm = 1,
    image_pgm = 2,
    image_raw = 4,
    image_bmp = 8,
    image_jpg = 16,
    image_png = 32,
    image_tif = 64,
    image_gif = 128,
    image_jp2 = 256,
};

bool encode_bmp(const unsigned char* rgb, int width, int height, FILE* out);
// quality 0 to 1, as the libjpeg quality times 100
bool encode_jpeg(const unsigned char* rgb, int width, int height, double quality, FILE* out);
bool encode_png(const unsigned char* rgb, int width, int height, FILE* out);
// LZW-compressed, RGB, one strip a few rows tall
bool encode_tiff(const unsigned char* rgb, int width, int height, FILE* out);
// a palette of at most 256 colours made from the pixels themselves (exact when they have that few)
bool encode_gif(const unsigned char* rgb, int width, int height, FILE* out);
// the JP2 container, lossless
bool encode_jp2(const unsigned char* rgb, int width, int height, FILE* out);
// by format bit (BMP, JPG, PNG, TIF, GIF, JP2); false for the others
bool encode_image(int format, const unsigned char* rgb, int width, int height, double quality, FILE* out);

// the GIF palette of the pixels: up to 256 entries (3 bytes each) into palette, their number returned,
// and each pixel's index into indices (width x height bytes)
int make_gif_palette(const unsigned char* rgb, int pixels, unsigned char palette[768], unsigned char* indices);
