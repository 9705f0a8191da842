// images.h — readers of the program's simple image formats (binary PGM and PPM, PBM for display, PAM,
// run-length PIX and MATTE) and the `showpnm` command, which paints a PBM, PGM or PPM into the view.
// Every reader returns a new image owned by the caller, or none after its complaint.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

// where red, green, blue and alpha lie in a packed pixel: on a little-endian host 0, 8, 16, 24 (the
// bytes in memory are red, green, blue, alpha, as the graphics library's RGBA bytes)
extern int red_shift, green_shift, blue_shift, alpha_shift;
// the packed pixel of the four bytes
uint32_t pack_pixel(unsigned red, unsigned green, unsigned blue, unsigned alpha);

// bytes of the one header line buffer of the readers
constexpr int image_line_size = 300;
// the header line last read by get_a_line
extern char image_line[image_line_size];
// the next header line (at most 299 characters) into image_line, skipping lines that begin with "#"
// or are empty; tabs become blanks; false after "!end of file before end of data"
bool get_a_line(FILE* file);

// opens a PBM ("4"), PGM ("5") or PPM ("6") along the read path and reads its header; 1 with the file
// at the pixel data and the kind's digit in *kind, 0 after a complaint (the file is then closed)
int open_pnm(FILE** file, const char* name, int* width, int* height, char* kind);
// opens a PAM and reads its header; tuple types 1 GRAYSCALE, 2 RGB, 3 RGBA, 4 GRAYSCALE_ALPHA, 5 SLIDE;
// 1 with the file at the pixel data, 0 after a complaint (the file is then closed)
int open_pam(const char* name, FILE** file, int* width, int* height, int* depth, int* maxval, int* tupletype);

// a binary PGM (rows in file order) or PPM (rows bottom to top) as 3 bytes a pixel
std::unique_ptr<unsigned char[]> load_pnm(const char* name, int* width, int* height);
// a binary PPM as packed pixels, rows bottom to top; with transparent set the pixels of colour
// (r, g, b) get alpha 0
std::unique_ptr<uint32_t[]> load_pnm_alpha(const char* name, int* width, int* height, int r, int g, int b,
                                           bool transparent);
// a PAM as packed pixels, rows bottom to top; the alpha of RGB and RGBA pixels is scaled by alpha;
// grey pixels are a mask (alpha 255 - grey) unless grey_as_colour
std::unique_ptr<uint32_t[]> load_pam(const char* name, int* width, int* height, double alpha = 1.0,
                                     bool grey_as_colour = false);
// a PIX or MATTE image as 3 bytes a pixel, rows in file order
std::unique_ptr<unsigned char[]> load_pix(const char* name, int* width, int* height);
// a PIX or MATTE image as packed pixels, rows bottom to top, with the transparency of load_pnm_alpha
std::unique_ptr<uint32_t[]> load_pix_alpha(const char* name, int* width, int* height, int r, int g, int b,
                                           bool transparent);

// paints the PBM, PGM or PPM centred in the view window over its last frame; npar 1 to 3
void show_pnm(const char* name, int, int, int, int npar);


// the background image's pixels as 4 bytes a pixel, rows bottom to top (the caller delete[]s them):
// "*" grabs the view window (side x side when side is positive), a ".pix" name is read as PIX or
// MATTE, ".pam" as PAM, any other name as a PPM (".ppm" appended when missing); the key colour
// becomes transparent when transparent is set. Null after the reader's complaint
unsigned char* load_background_pixels(const char* name, int* width, int* height, const int key[3], bool transparent,
                                      int side);
