// images.cpp — the image readers and `showpnm`.
#include "render/images.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "render/pix.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "render/frame.h"
#include "scene/stereo.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

// Reads PNM, PAM, PIX and MATTE images into memory, or paints a PNM straight into the view window.
// The openers parse the header through the shared image_line buffer and pass on a file standing at
// its first pixel byte; the loaders then allocate the image and convert it row by row. Size checks
// come before any pixel buffer is allocated, and a short file discards the whole image. Loaders
// that return packed pixels put the file's first row last, and load_background_pixels picks among
// them by the name's ending.
constexpr bool host_is_big_endian = std::endian::native == std::endian::big;
int red_shift = host_is_big_endian ? 24 : 0;
int green_shift = host_is_big_endian ? 16 : 8;
int blue_shift = host_is_big_endian ? 8 : 16;
int alpha_shift = host_is_big_endian ? 0 : 24;

// Overwritten by each get_a_line call, so a header line must be parsed before the next one is
// read.
char image_line[image_line_size];

// Each value is cut to its low 8 bits, so 256 becomes 0. On a little-endian host (1, 2, 3, 4)
// packs to 0x04030201, which lies in memory as 1, 2, 3, 4.
uint32_t pack_pixel(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    return (red & 255u) << red_shift | (green & 255u) << green_shift | (blue & 255u) << blue_shift |
           (alpha & 255u) << alpha_shift;
}

namespace {
// Bounds the sizes computed later: at 8192 by 8192 a four-byte image takes 268435456 bytes, and a
// row of 3-byte pixels still fits an int.
constexpr int largest_side = 8192;

void report_short_data() { complain("!end of file before end of data"); }

// reads exactly n bytes; false after the short-data complaint
bool read_bytes(FILE* f, unsigned char* into, size_t n) {
    if (fread(into, 1, n, f) == n) return true;
    report_short_data();
    return false;
}

// The product is formed in size_t, so it cannot overflow an int. The elements are left
// uninitialised, so a loader must fill every row before it returns the image.
template <typename T>
std::unique_ptr<T[]> new_image(int width, int height, int per_pixel) {
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(per_pixel);
    std::unique_ptr<T[]> image(new (std::nothrow) T[n]);
    if (!image) complain("!can't get memory for a %dx%d image", width, height);
    return image;
}

// closes the file when it leaves scope
struct FileCloser {
    // Setting this to null hands the file on: the openers do so on success, and the destructor
    // then leaves it open.
    FILE* f;
    ~FileCloser() {
        if (f) fclose(f);
    }
};

bool size_acceptable(int width, int height) {
    if (width >= 1 && width <= largest_side && height >= 1 && height <= largest_side) return true;
    complain("unacceptable size of (%d, %d) for image, aborting load", width, height);
    return false;
}

void report_read(int width, int height, int transparent) {
    if (!par_verbose) return;
    snprintf(output_buffer, sizeof output_buffer, "file of size %dx%d read (%d trans).\n", width, height, transparent);
    output_it(output_buffer);
}

// the pixel gets alpha 0 when transparency is asked for and it has the colour
uint32_t pixel_with_transparency(unsigned r, unsigned g, unsigned b, const int key[3], bool transparent, int* count) {
    // Compared as ints, so a key component outside 0 to 255 matches no pixel.
    const bool key_colour =
        static_cast<int>(r) == key[0] && static_cast<int>(g) == key[1] && static_cast<int>(b) == key[2];
    // Only the alpha changes, the colour stays; pixels are counted only when transparency is asked
    // for.
    if (transparent && key_colour) {
        (*count)++;
        return pack_pixel(r, g, b, 0);
    }
    return pack_pixel(r, g, b, 255);
}

// opens a PIX or MATTE file and reads its lines in file order, each handed to take(row, packed pixels);
// false after a complaint
template <typename Take>
bool read_pix_lines(const char* name, int* width, int* height, Take take) {
    FILE* f = nullptr;
    int colour = 0;
    if (!open_pix(&f, name, width, height, &colour)) return false;
    FileCloser closer{f};
    output_it(colour ? "Image is 24-bit PIX.\n" : "Image is 8-bit MATTE.\n");
    if (!size_acceptable(*width, *height)) return false;
    // One buffer serves all rows, so take must copy what it needs before it returns.
    std::vector<uint32_t> line(static_cast<size_t>(*width));
    for (int row = 0; row < *height; row++) {
        const bool whole = colour ? get_a_line_pix(f, *width, line.data()) : get_a_line_matte(f, *width, line.data());
        if (!whole) {
            report_short_data();
            return false;
        }
        // Rows are handed over before the rest of the file is known to be readable; a caller must
        // drop its image when the final result is false.
        take(row, line.data());
    }
    return true;
}

unsigned byte_of(uint32_t pixel, int shift) { return (pixel >> shift) & 255u; }
}  // namespace

// Consumes the line feed as well, so after the last header line the file stands at the first byte
// of pixel data.
bool get_a_line(FILE* file) {
    for (;;) {
        // Kept as an int so that EOF stays distinct from a byte of 255.
        int c = fgetc(file);
        if (c == EOF) {
            complain("!end of file before end of data");
            return false;
        }
        if (c == '#' || c == '\n') {
            while (c != '\n' && c != EOF) c = fgetc(file);
            continue;
        }
        // the line ends at the first carriage return or line feed; what passes the buffer is dropped
        int n = 0;
        bool ended = false;
        for (; c != '\n' && c != EOF; c = fgetc(file)) {
            if (c == '\r') ended = true;
            if (ended) continue;
            // One place is left for the terminating zero.
            if (n < image_line_size - 1) image_line[n++] = c == '\t' ? ' ' : static_cast<char>(c);
        }
        image_line[n] = 0;
        // A last line that ends at the end of the file still counts; the next call reports the
        // missing data.
        return true;
    }
}

// The caller's variables are set only on success. From then on the caller owns the file and must
// close it.
int open_pnm(FILE** file, const char* name, int* width, int* height, char* kind) {
    FILE* f = nullptr;
    if (!open_file(name, "rb", &f)) return 0;
    FileCloser closer{f};
    if (!get_a_line(f)) return 0;
    if (image_line[0] != 'P' || (image_line[1] != '4' && image_line[1] != '5' && image_line[1] != '6')) {
        complain("file `%s' not a PBM, PGM or PPM file", name);
        return 0;
    }
    *kind = image_line[1];
    if (!get_a_line(f)) return 0;
    int w = 0, h = 0;
    // Width and height may share a line or stand on two: "640 480" gives 2 items, while "640"
    // gives 1 and the height is taken from the next line.
    const int items = sscanf(image_line, "%d %d", &w, &h);
    if (items < 1) {
        complain("!Something horrible has happened!");
        return 0;
    }
    if (items == 1) {
        if (!get_a_line(f)) return 0;
        if (sscanf(image_line, "%d", &h) != 1) {
            complain("!Something horrible has happened!");
            return 0;
        }
    }
    // the maximum value is read and ignored: the bytes are taken as 0 .. 255
    if (*kind != '4' && !get_a_line(f)) return 0;
    if (!size_acceptable(w, h)) return 0;
    *width = w;
    *height = h;
    *file = f;
    // Ownership passes to the caller; without this the file would be closed on return.
    closer.f = nullptr;
    return 1;
}

// Header entries may come in any order up to the one starting with E. The number outputs are
// zeroed at the start and may be partly filled on failure, so they count only when 1 is returned.
int open_pam(const char* name, FILE** file, int* width, int* height, int* depth, int* maxval, int* tupletype) {
    FILE* f = nullptr;
    if (!open_file(name, "rb", &f)) return 0;
    FileCloser closer{f};
    *width = *height = *depth = *maxval = *tupletype = 0;
    if (!get_a_line(f)) return 0;
    if (strncmp(image_line, "P7", 2) != 0) {
        complain("!not a PAM file");
        return 0;
    }
    struct Tuple {
        const char* line;
        int type;
    };
    // Whole lines are compared, since "TUPLTYPE RGB" is also the beginning of the RGBA names. Two
    // spellings lead to type 3.
    static const Tuple tuples[] = {{"TUPLTYPE GRAYSCALE", 1},       {"TUPLTYPE RGB", 2}, {"TUPLTYPE RGBA", 3},
                                   {"TUPLTYPE RGB_ALPHA", 3},       {"TUPLTYPE GRAYSCALE_ALPHA", 4},
                                   {"TUPLTYPE SLIDE", 5}};
    for (;;) {
        if (!get_a_line(f)) return 0;
        // The first letter picks the entry; if the full keyword then fails to match, sscanf leaves
        // the value as it was.
        switch (image_line[0]) {
        case 'W': sscanf(image_line, "WIDTH %d", width); break;
        case 'H': sscanf(image_line, "HEIGHT %d", height); break;
        case 'D': sscanf(image_line, "DEPTH %d", depth); break;
        case 'M': sscanf(image_line, "MAXVAL %d", maxval); break;
        case 'T':
            for (const Tuple& t : tuples)
                if (strcmp(image_line, t.line) == 0) *tupletype = t.type;
            break;
        case 'E':
            // Zero stands for an entry not seen, so a missing size or an unknown tuple type is
            // refused here.
            if (*width && *height && *depth && *maxval && *tupletype) {
                *file = f;
                closer.f = nullptr;
                return 1;
            }
            complain("!can't understand header information");
            return 0;
        default: complain("!unknown header entry `%s'", image_line); return 0;
        }
    }
}

std::unique_ptr<unsigned char[]> load_pnm(const char* name, int* width, int* height) {
    FILE* f = nullptr;
    char kind = 0;
    int w = 0, h = 0;
    if (!open_pnm(&f, name, &w, &h, &kind)) return nullptr;
    FileCloser closer{f};
    // open_pnm also accepts bitmaps, which only show_pnm can unpack.
    if (kind != '5' && kind != '6') {
        complain("!Can handle only raw (binary) PPM or PGM files.");
        return nullptr;
    }
    auto image = new_image<unsigned char>(w, h, 3);
    if (!image) return nullptr;
    // Rows of the result take 3 bytes a pixel for both kinds, while a PGM row in the file takes
    // one.
    const size_t row_bytes = static_cast<size_t>(w) * 3;
    std::vector<unsigned char> row(row_bytes);
    for (int r = 0; r < h; r++) {
        if (kind == '5') {
            // The grey bytes go through the row buffer because each is then spread over three; PPM
            // rows are read straight into the image.
            if (!read_bytes(f, row.data(), static_cast<size_t>(w))) return nullptr;
            unsigned char* out = image.get() + row_bytes * static_cast<size_t>(r);
            for (int x = 0; x < w; x++) out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = row[static_cast<size_t>(x)];
        } else {
            // the first row of a PPM becomes the bottom row
            if (!read_bytes(f, image.get() + row_bytes * static_cast<size_t>(h - 1 - r), row_bytes)) return nullptr;
        }
    }
    *width = w;
    *height = h;
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "file of size %dx%d read.\n", w, h);
        output_it(output_buffer);
    }
    return image;
}

std::unique_ptr<uint32_t[]> load_pnm_alpha(const char* name, int* width, int* height, int r, int g, int b,
                                           bool transparent) {
    FILE* f = nullptr;
    char kind = 0;
    int w = 0, h = 0;
    if (!open_pnm(&f, name, &w, &h, &kind)) return nullptr;
    FileCloser closer{f};
    if (kind != '6') {
        complain("!Can handle only raw (binary) PPM files.");
        return nullptr;
    }
    auto image = new_image<uint32_t>(w, h, 1);
    if (!image) return nullptr;
    const int key[3] = {r, g, b};
    int count = 0;
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; y++) {
        // Leaving here frees the partly filled image and closes the file through their owners.
        if (!read_bytes(f, row.data(), row.size())) return nullptr;
        // Turns the picture over: with h = 480, file row 0 goes to row 479 and file row 479 to row
        // 0.
        uint32_t* out = image.get() + static_cast<size_t>(w) * static_cast<size_t>(h - 1 - y);
        for (int x = 0; x < w; x++)
            out[x] = pixel_with_transparency(row[3 * x], row[3 * x + 1], row[3 * x + 2], key, transparent, &count);
    }
    *width = w;
    *height = h;
    report_read(w, h, count);
    return image;
}

// The tuple type fixes the bytes per pixel and the conversion; DEPTH and MAXVAL appear only in the
// verbose message.
std::unique_ptr<uint32_t[]> load_pam(const char* name, int* width, int* height, double alpha, bool grey_as_colour) {
    FILE* f = nullptr;
    int w = 0, h = 0, depth = 0, maxval = 0, type = 0;
    if (!open_pam(name, &f, &w, &h, &depth, &maxval, &type)) return nullptr;
    FileCloser closer{f};
    // Needed here because open_pam refuses only zero sizes: negative and oversized ones get this
    // far.
    if (w > largest_side || h > largest_side || w < 1 || h < 1) {
        complain("!image too large");
        return nullptr;
    }
    auto image = new_image<uint32_t>(w, h, 1);
    if (!image) return nullptr;
    if (par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer, "loading %dx%dx%d PAM image of type %d/%d\n", w, h, depth,
                 maxval, type);
        output_it(output_buffer);
    }
    if (anaglyph_texture == 1) output_it("loading anaglyph texture\n");
    // Indexed by tuple type; the range test on the next line keeps the index inside the table.
    static const int bytes_of_type[6] = {0, 1, 3, 4, 2, 1};
    const int per_pixel = type >= 1 && type <= 5 ? bytes_of_type[type] : 1;
    // Colours are reduced to grey while anaglyphs are drawn, unless an anaglyph texture is in use.
    const bool grey_colours = anaglyph_drawing && !anaglyph_texture;
    std::vector<unsigned char> row(static_cast<size_t>(w) * static_cast<size_t>(per_pixel));
    for (int y = 0; y < h; y++) {
        if (!read_bytes(f, row.data(), row.size())) return nullptr;
        uint32_t* out = image.get() + static_cast<size_t>(w) * static_cast<size_t>(h - 1 - y);
        for (int x = 0; x < w; x++) {
            const unsigned char* p = row.data() + static_cast<size_t>(x) * static_cast<size_t>(per_pixel);
            switch (type) {
            // The inverted grey goes into all four bytes: 200 gives 55, 55, 55, 55.
            case 5: out[x] = pack_pixel(255u - p[0], 255u - p[0], 255u - p[0], 255u - p[0]); break;
            // The pixel's own alpha byte is used as it is; the alpha factor is not applied.
            case 4: out[x] = pack_pixel(p[0], p[0], p[0], p[1]); break;
            case 1:
                // Alpha is 255 minus the grey either way; the flag decides whether the colour
                // keeps the grey. For 200 that is (200, 200, 200, 55) with it and 55 four times
                // without.
                out[x] = grey_as_colour ? pack_pixel(p[0], p[0], p[0], 255u - p[0])
                                        : pack_pixel(255u - p[0], 255u - p[0], 255u - p[0], 255u - p[0]);
                break;
            default: {
                unsigned r = p[0], g = p[1], b = p[2];
                // RGB pixels have three bytes, so p[3] would belong to the next pixel, or lie past
                // the buffer at the end of the row.
                const unsigned a = type == 3 ? p[3] : 255u;
                // Divides by 3 with a multiplication and a shift, as 21846 is just over 65536 / 3.
                // A sum of 765 gives exactly 255; with 21845 it would give 254.
                if (grey_colours) r = g = b = ((r + g + b) * 21846u) >> 16;
                // The factor should stay within 0 to 1: 0.5 turns 255 into 128, but 2.0 turns 128
                // into 256, which the mask wraps to 0.
                const unsigned scaled = static_cast<unsigned>(std::lround(a * alpha)) & 255u;
                out[x] = pack_pixel(r, g, b, scaled);
                break;
            }
            }
        }
    }
    *width = w;
    *height = h;
    return image;
}

std::unique_ptr<unsigned char[]> load_pix(const char* name, int* width, int* height) {
    std::unique_ptr<unsigned char[]> image;
    int w = 0, h = 0;
    const bool ok = read_pix_lines(name, &w, &h, [&](int row, const uint32_t* line) {
        // The size is known only once the header has been read, so the image is allocated when the
        // first row arrives.
        if (row == 0) image = new_image<unsigned char>(w, h, 3);
        // After a failed allocation the remaining rows are still decoded but dropped, and the test
        // after the reading returns null.
        if (!image) return;
        unsigned char* out = image.get() + static_cast<size_t>(w) * 3 * static_cast<size_t>(row);
        for (int x = 0; x < w; x++) {
            // The three low bytes become the three colour bytes and the top one is dropped:
            // 0xFF332211 is stored as 0x11, 0x22, 0x33.
            out[3 * x] = static_cast<unsigned char>(line[x] & 255u);
            out[3 * x + 1] = static_cast<unsigned char>((line[x] >> 8) & 255u);
            out[3 * x + 2] = static_cast<unsigned char>((line[x] >> 16) & 255u);
        }
    });
    if (!ok || !image) return nullptr;
    *width = w;
    *height = h;
    report_read(w, h, 0);
    return image;
}

std::unique_ptr<uint32_t[]> load_pix_alpha(const char* name, int* width, int* height, int r, int g, int b,
                                           bool transparent) {
    std::unique_ptr<uint32_t[]> image;
    int w = 0, h = 0, count = 0;
    const int key[3] = {r, g, b};
    const bool ok = read_pix_lines(name, &w, &h, [&](int row, const uint32_t* line) {
        if (row == 0) image = new_image<uint32_t>(w, h, 1);
        if (!image) return;
        // Rows arrive in file order and are stored from the bottom of the array upwards, unlike in
        // load_pix.
        uint32_t* out = image.get() + static_cast<size_t>(w) * static_cast<size_t>(h - 1 - row);
        for (int x = 0; x < w; x++)
            out[x] = pixel_with_transparency(byte_of(line[x], 0), byte_of(line[x], 8), byte_of(line[x], 16), key,
                                             transparent, &count);
    });
    // A short file leaves a partly filled image, which its owner frees here; the caller's width
    // and height stay untouched.
    if (!ok || !image) return nullptr;
    *width = w;
    *height = h;
    report_read(w, h, count);
    return image;
}

// The three unnamed numbers are ignored, and npar is checked before the file is opened.
void show_pnm(const char* name, int, int, int, int npar) {
    if (npar < 1 || npar > 3) {
        complain("!Wrong number of arguments.");
        return;
    }
    FILE* f = nullptr;
    char kind = 0;
    int w = 0, h = 0;
    if (!open_pnm(&f, name, &w, &h, &kind)) return;
    FileCloser closer{f};
    if (!view_window_ready()) return;
    GraphicsServices& g = graphics();
    select_view_window();
    const int W = view_window_width, H = view_window_height;
    // the front buffer holds no copy of the last frame after a swap: the picture goes over that frame
    g.copy_back_to_front(W, H);
    // Selects the visible buffer, so the picture appears without a swap.
    g.draw_buffer(false);
    // Paired with pop_both_matrices after the loop, which gives the view its own projection back.
    g.push_both_matrices();
    // One unit is one pixel with the origin in the middle: a window of 800 by 600 spans -400 to
    // 400 and -300 to 300.
    g.ortho_projection(-W / 2, W / 2, -H / 2, H / 2, -1, 1);
    // Bitmap rows are padded to whole bytes: 10 pixels take (10 + 7) / 8 = 2 bytes.
    const size_t file_row =
        kind == '4' ? static_cast<size_t>((w + 7) / 8) : static_cast<size_t>(w) * (kind == '5' ? 1 : 3);
    std::vector<unsigned char> bytes(file_row);
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int y = 0; y < h; y++) {
        // Breaks instead of returning, so the matrices and the draw buffer are still restored; the
        // rows painted so far remain.
        if (!read_bytes(f, bytes.data(), file_row)) break;
        for (int x = 0; x < w; x++) {
            if (kind == '4') {
                // The leftmost pixel is the highest bit of its byte: x = 10 is bit 5 of byte 1. A
                // set bit means black.
                const bool black = (bytes[static_cast<size_t>(x / 8)] >> (7 - x % 8)) & 1;
                row[static_cast<size_t>(x)] = black ? 0xFF000000u : 0x00FFFFFFu;
            } else if (kind == '5') {
                const unsigned v = bytes[static_cast<size_t>(x)];
                row[static_cast<size_t>(x)] = pack_pixel(v, v, v, 255);
            } else {
                const unsigned char* p = bytes.data() + 3 * static_cast<size_t>(x);
                row[static_cast<size_t>(x)] = pack_pixel(p[0], p[1], p[2], 255);
            }
        }
        // Starts at the left edge of the centred picture and moves down a unit per row: for h =
        // 480, y runs from 240 to -239.
        g.raster_position(-w / 2, h / 2 - y, 0);
        g.draw_pixel_row(w, reinterpret_cast<const unsigned char*>(row.data()));
    }
    g.pop_both_matrices();
    g.flush();
    // the next frames are drawn where double buffering draws them, not over the painted picture
    g.draw_buffer(double_buffering_view_window != 0);
}

// The result is a plain array that the caller must release with delete[].
unsigned char* load_background_pixels(const char* name, int* width, int* height, const int key[3], bool transparent,
                                      int side) {
    // A side that is not positive is passed on as a size of 0 by 0. release() gives up ownership,
    // so the grabbed pixels outlive this call.
    if (strcmp(name, "*") == 0) {
        *width = *height = side > 0 ? side : 0;
        return grab_view_window(width, height, true).release();
    }
    std::unique_ptr<uint32_t[]> pixels;
    if (ends_in(".pix", name)) {
        pixels = load_pix_alpha(name, width, height, key[0], key[1], key[2], transparent);
    } else if (ends_in(".pam", name)) {
        // The key colour and transparent play no part for a PAM; its alpha follows from its tuple
        // type, and grey images load as masks.
        pixels = load_pam(name, width, height);
    } else {
        std::string file = name;
        // "sky" is looked up as "sky.ppm", while "sky.ppm" is used unchanged.
        if (!ends_in(".ppm", name)) file += ".ppm";
        pixels = load_pnm_alpha(file.c_str(), width, height, key[0], key[1], key[2], transparent);
    }
    if (!pixels) return nullptr;
    // packed pixels are red, green, blue, alpha in memory order already
    const size_t bytes = static_cast<size_t>(*width) * *height * 4;
    // Copied into a byte array because the caller deletes it as unsigned char, which an array
    // allocated as uint32_t does not allow. The result is null if memory runs out.
    unsigned char* out = new (std::nothrow) unsigned char[bytes];
    if (out) memcpy(out, pixels.get(), bytes);
    return out;
}
