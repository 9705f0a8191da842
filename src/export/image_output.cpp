// image_output.cpp — `imgout`: window pictures and depth buffers as image files.
#include "export/image_output.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "export/image_encoders.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "invariants/extents.h"
#include "render/pix.h"
#include "render/view.h"

// Turns the picture or depth values of an open window into a file, and parses the `imgout` words
// that steer this. output_image either changes one of the settings below or starts a write. A
// picture goes from read_captured_window, as RGBA rows bottom to top, through an optional
// squish_rgba to write_image_stream, which flips the rows and writes them directly or through
// encode_image. A depth write instead projects near_value and far_value to depths and scales the
// read-back depths between them. Both kinds write through an ImageFileWriter, and the target file
// is replaced only if commit succeeds.
int imgout_format = image_png;
int imgout_squish = 1;
double imgout_quality = 0.75;
int imgout_window = 0;
// The two must differ, because output_depth_buffer divides by the difference of the depths they
// project to; imgout_depth refuses an equal pair.
double near_value = 5.0, far_value = -5.0;

// image_format_entry falls back on position 5, so PNG has to stay the sixth entry if the table is
// reordered or extended.
const ImageFormat image_formats[9] = {
    {image_ppm, "PPM", ".ppm", "PPM"},  {image_pgm, "PGM", ".pgm", "PGM"},  {image_raw, "RAW", ".raw", "RAW"},
    {image_bmp, "BMP", ".bmp", "BMP"},  {image_jpg, "JPG", ".jpg", "JPEG"}, {image_png, "PNG", ".png", "PNG"},
    {image_tif, "TIF", ".tif", "TIFF"}, {image_gif, "GIF", ".gif", "GIF"},  {image_jp2, "JP2", ".jp2", "JPEG 2000"},
};

const ImageFormat& image_format_entry(int bit) {
    for (const ImageFormat& f : image_formats)
        if (f.bit == bit) return f;
    return image_formats[5];
}

// ends_in takes the ending first and the whole name second. The 0 for "no match" cannot be
// confused with a format, since each entry has a nonzero bit.
int image_format_of_name(const char* name) {
    for (const ImageFormat& f : image_formats)
        if (ends_in(f.extension, name)) return f.bit;
    return 0;
}

// ---- the pixel work

namespace {
// sums the squish source rows of each block row column by column (a loop the compiler vectorises),
// then the squish columns of each block; the floor of the mean comes from a table
template <typename Sum, int fixed>
void squish_blocks(unsigned char* rgba, int stride, int w, int h, int given) {
    // the common factors are known to the compiler, which then unrolls the block loops
    const int squish = fixed ? fixed : given;
    // The template sums whole blocks before dividing, so a channel total runs from 0 to 255 *
    // area. The mean table therefore needs 255 * area + 1 entries: with squish 2 the area is 4,
    // the table has 1021 entries, and a total of 1020 gives 255 while 1019 gives 254.
    const unsigned area = static_cast<unsigned>(squish * squish);
    std::vector<unsigned char> mean(255 * area + 1);
    for (unsigned s = 0; s < mean.size(); s++) mean[s] = static_cast<unsigned char>(s / area);
    // Only w * squish source pixels of a row are summed, so leftover columns at the right are
    // dropped, as are leftover rows at the top: 1001 pixels at squish 2 give 500, and the last
    // column is ignored.
    const size_t span = static_cast<size_t>(w) * squish * 4;
    std::vector<Sum> columns(span);
    for (int j = 0; j < h; j++) {
        // The step between source rows uses stride, the unsquished width, while the output rows
        // are packed at the new width w.
        const unsigned char* row = rgba + static_cast<size_t>(j) * squish * stride * 4;
        // The first row of the block overwrites the sums left from the previous block row; the
        // following rows are added to it.
        for (size_t k = 0; k < span; k++) columns[k] = row[k];
        for (int b = 1; b < squish; b++) {
            row += static_cast<size_t>(stride) * 4;
            for (size_t k = 0; k < span; k++) columns[k] = static_cast<Sum>(columns[k] + row[k]);
        }
        // output rows never overtake the source rows they are made from, so the work is in place
        unsigned char* out = rgba + static_cast<size_t>(j) * w * 4;
        const Sum* c = columns.data();
        for (int i = 0; i < w; i++, out += 4) {
            unsigned r = 0, g = 0, bl = 0;
            // c runs on through columns without being reset, so each output pixel takes up the
            // sums where the one before it stopped.
            for (int a = 0; a < squish; a++, c += 4) {
                r += c[0];
                g += c[1];
                bl += c[2];
            }
            out[0] = mean[r];
            out[1] = mean[g];
            out[2] = mean[bl];
            // Source alpha is never averaged; the output is opaque whatever was read back.
            out[3] = 255;
        }
    }
}
}  // namespace

// squish must be at least 1, as it is used as a divisor here; output_window_as_image checks this
// before calling. The buffer keeps its allocated size, and only its first *width * *height * 4
// bytes are meaningful afterwards.
void squish_rgba(unsigned char* rgba, int* width, int* height, int squish) {
    const int w = *width / squish, h = *height / squish;
    // When the factor exceeds a side, the new size has a zero in it and the pixels stay untouched.
    if (w <= 0 || h <= 0) {
        *width = w > 0 ? w : 0;
        *height = h > 0 ? h : 0;
        return;
    }
    // 16 rows of 255 still fit 16 bits
    if (squish == 2) squish_blocks<uint16_t, 2>(rgba, *width, w, h, squish);
    else if (squish == 4) squish_blocks<uint16_t, 4>(rgba, *width, w, h, squish);
    else if (squish <= 16) squish_blocks<uint16_t, 0>(rgba, *width, w, h, squish);
    else squish_blocks<uint32_t, 0>(rgba, *width, w, h, squish);
    *width = w;
    *height = h;
}

void rgba_to_rgb_top_down(const unsigned char* rgba, int width, int height, unsigned char* rgb) {
    for (int y = 0; y < height; y++) {
        // Output row 0 is read from input row height - 1, the top of the picture. The input and
        // output buffers must not overlap, since rows are read from the opposite end to the one
        // being written.
        const unsigned char* in = rgba + static_cast<size_t>(height - 1 - y) * width * 4;
        unsigned char* out = rgb + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; x++, in += 4, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
}

void rgba_to_grey_top_down(const unsigned char* rgba, int width, int height, unsigned char* grey) {
    for (int y = 0; y < height; y++) {
        const unsigned char* in = rgba + static_cast<size_t>(height - 1 - y) * width * 4;
        unsigned char* out = grey + static_cast<size_t>(y) * width;
        // The sum is at most 765, so the quotient fits a byte; 200, 100 and 51 give 351 / 3 = 117.
        for (int x = 0; x < width; x++, in += 4)
            out[x] = static_cast<unsigned char>((static_cast<unsigned>(in[0]) + in[1] + in[2]) / 3);
    }
}

// PGM needs one byte a pixel, and the other formats start from the same three-byte rows. PPM adds
// a header to them, RAW writes them bare, and the rest are handed to encode_image, which does its
// own writing to out. The stream is neither closed nor committed here; that stays with the caller.
bool write_image_stream(const unsigned char* rgba, int width, int height, int format, double quality, FILE* out) {
    const size_t pixels = static_cast<size_t>(width) * height;
    char header[64];
    int header_length = 0;
    std::unique_ptr<unsigned char[]> data;
    size_t bytes = 0;
    if (format == image_pgm) {
        header_length = snprintf(header, sizeof header, "P5\n%d %d\n255\n", width, height);
        data.reset(new (std::nothrow) unsigned char[pixels]);
        if (!data) return false;
        rgba_to_grey_top_down(rgba, width, height, data.get());
        bytes = pixels;
    } else {
        data.reset(new (std::nothrow) unsigned char[pixels * 3]);
        if (!data) return false;
        rgba_to_rgb_top_down(rgba, width, height, data.get());
        if (format == image_ppm) header_length = snprintf(header, sizeof header, "P6\n%d %d\n255\n", width, height);
        else if (format != image_raw) return encode_image(format, data.get(), width, height, quality, out);
        bytes = pixels * 3;
    }
    // header_length stays 0 for RAW, which skips the header write.
    if (header_length > 0 && fwrite(header, 1, static_cast<size_t>(header_length), out) != static_cast<size_t>(header_length))
        return false;
    return fwrite(data.get(), 1, bytes, out) == bytes;
}

// ---- the file written under a temporary name

ImageFileWriter::ImageFileWriter(const std::string& name) {
    if (!open_file(name.c_str(), "wb", &stream_)) stream_ = nullptr;
}

// Reached with a stream still held when commit was never called, as on a failed write; the
// unfinished output is then given up.
ImageFileWriter::~ImageFileWriter() { abandon_file(stream_); }

bool ImageFileWriter::commit() {
    if (!stream_) return false;
    FILE* stream = stream_;
    // Cleared before closing so the destructor cannot abandon a stream that close_file has already
    // dealt with. A second commit finds null and returns false.
    stream_ = nullptr;
    return close_file(stream) == 1;
}

// ---- the settings

void imgout_setsquish(int value, int set) {
    if (set) imgout_squish = value;
    output_it("Image output squishing factor set to %d.\n", imgout_squish);
}

void imgout_setquality(double value, int set) {
    if (set) {
        // The range is tested on the 0 to 100 scale, before the division: 75 is stored as 0.75. A
        // refused value leaves the old quality in force.
        if (value < 0 || value > 100) {
            complain("!quality out of range, valid range is from 0 to 100");
            return;
        }
        imgout_quality = value / 100;
    }
    output_it("current JPG image quality is %.0f\n", imgout_quality * 100);
}

void imgout_setformat(const char* word, int set) {
    if (set) {
        static const struct {
            const char* keyword;
            int format;
        } words[] = {{"PPM", image_ppm},  {"PGM", image_pgm}, {"RAW", image_raw}, {"PNG", image_png},
                     {"PNGT", 0},         {"TIFF", image_tif}, {"TIF", image_tif}, {"JPEG", image_jpg},
                     {"JPG", image_jpg},  {"BMP", image_bmp}, {"JP2", image_jp2}, {"GIF", image_gif}};
        // -1 marks an unknown word, which keeps the current format. 0 marks PNGT, which is
        // recognized but replaced by PNG below.
        int chosen = -1;
        for (const auto& w : words) {
            if (scom_igcase(word, w.keyword)) {
                chosen = w.format;
                break;
            }
        }
        if (chosen < 0) {
            complain("!unrecognized format, choose one of: png tif jpg ppm pgm raw jp2 bmp gif");
            return;
        }
        if (chosen == 0) {
            complain("!option `PNGT' no longer available, using PNG");
            chosen = image_png;
        }
        imgout_format = chosen;
    }
    output_it("current image format is `%s'\n", image_format_entry(imgout_format).table_name);
}

namespace {
// a depth word: "max"/"min" and an optional offset stand for the beads' largest or smallest z plus it
double depth_word_value(const char* word, double value) {
    const bool is_max = strncmp(word, "max", 3) == 0, is_min = strncmp(word, "min", 3) == 0;
    if (!is_max && !is_min) return value;
    double high[3] = {0, 0, 0}, low[3] = {0, 0, 0};
    find_link_extent(high, low);
    // The offset is whatever follows the three letters, sign included: with a largest z of 12,
    // "max-2.5" gives 9.5 and plain "max" gives 12.
    return (is_max ? high[2] : low[2]) + (word[3] ? atof(word + 3) : 0.0);
}
}  // namespace

// mode is the number of words after `depth`, so the plain word reports, one word is a file name
// and two are near and far. Higher counts do nothing.
void imgout_depth(const char* word1, const char* word2, int mode, double near_value_in, double far_value_in) {
    if (mode == 0) {
        snprintf(comment, sizeof comment, "near = %f, far = %f\n", near_value, far_value);
        output_it(comment);
    } else if (mode == 1) {
        output_depth_buffer(word1);
    } else if (mode == 2) {
        const double n = depth_word_value(word1, near_value_in), f = depth_word_value(word2, far_value_in);
        // Compared after max and min are resolved, so two different words that come to the same
        // number are also refused. Both old values are then kept.
        if (n == f) {
            complain("!Values of near and far must be different.");
            return;
        }
        near_value = n;
        far_value = f;
        snprintf(comment, sizeof comment, "near = %f, far = %f\n", near_value, far_value);
        output_it(comment);
    }
}

// npar counts the words including the first, so a setting word on its own passes set as 0 and only
// reports. A first word that matches no setting is taken as a file name, with the squish factor as
// an optional second argument.
void output_image(const char* word1, const char* word2, const char* word3, int* ints, double* reals, int npar) {
    if (npar >= 1 && strcmp(word1, "squish") == 0) {
        imgout_setsquish(npar >= 2 ? ints[1] : 0, npar >= 2);
    } else if (npar >= 1 && strcmp(word1, "format") == 0) {
        imgout_setformat(word2, npar - 1);
    } else if (npar >= 1 && strcmp(word1, "quality") == 0) {
        imgout_setquality(npar >= 2 ? reals[1] : 0, npar >= 2);
    } else if (npar >= 1 && strcmp(word1, "depth") == 0) {
        imgout_depth(word2, word3, npar - 1, reals[1], reals[2]);
    } else if (npar == 2 && strcmp(word1, "window") == 0) {
        static const char* const names[3] = {"view", "cpanel", "command"};
        static const char* const shown[3] = {"View", "Control Panel", "Command"};
        int chosen = -1;
        for (int k = 0; k < 3 && chosen < 0; k++)
            if (scom_igcase(word2, names[k])) chosen = k;
        if (chosen < 0) complain("!invalid window name, use one of: view cpanel command");
        else imgout_window = chosen;
        output_it("will output %s window\n", shown[imgout_window]);
    } else {
        const std::string name = npar >= 1 ? word1 : "knot-pict";
        // A known extension decides the format for this picture alone, leaving imgout_format as it
        // was: "knot.jpg" is written as JPG even when PNG is current.
        const int format = image_format_of_name(name.c_str());
        output_window_as_image(name, format ? format : imgout_format, npar >= 2 ? ints[1] : imgout_squish);
    }
}

namespace {
// the captured window's picture as RGBA rows bottom to top
std::unique_ptr<unsigned char[]> read_captured_window(int* width, int* height) {
    *width = *height = 0;
    const WindowInfo& w = window_info[imgout_window];
    if (imgout_window == 0 || !w.open || w.id == window_not_created) return grab_view_window(width, height, true);
    // A window's front buffer reads back black here once it has been shown: the window's own drawer
    // paints its picture again into the back buffer, which is read before anything swaps it.
    void (*drawer)() = window_picture_drawer[imgout_window];
    if (!drawer) {
        complain("!can't read the pixels of the %s window", imgout_window == 1 ? "Control Panel" : "Command");
        return nullptr;
    }
    *width = w.width;
    *height = w.height;
    if (*width <= 0 || *height <= 0) return nullptr;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[static_cast<size_t>(*width) * *height * 4]());
    if (!buffer) {
        complain("can't get memory for buffer");
        return nullptr;
    }
    graphics().set_window(w.id);
    // Held only around the drawer call, so that the fresh picture is still in the back buffer for
    // read_pixels.
    hold_window_swap = 1;
    drawer();
    hold_window_swap = 0;
    // Selected again in case the drawer left another window current; the pixels must come from
    // this one.
    graphics().set_window(w.id);
    const bool ok = graphics().read_pixels(*width, *height, true, true, buffer.get());
    // Makes the view window current again whether or not the read succeeded.
    select_view_window();
    // The move is required: a conditional expression does not move a local by itself, and a
    // unique_ptr cannot be copied.
    return ok ? std::move(buffer) : nullptr;
}
}  // namespace

void output_window_as_image(std::string name, int format, int squish) {
    if (!doing_graphics) return;
    if (squish < 1) {
        complain("!bad value of %d for squish", squish);
        return;
    }
    int width = 0, height = 0;
    std::unique_ptr<unsigned char[]> pixels = read_captured_window(&width, &height);
    if (!pixels) return;
    // Integer division gives the final size, and each side must keep at least 8 pixels: 1000 wide
    // passes at squish 125 (8) but not at 126 (7). This comes before the file is opened, so a
    // refusal leaves an existing file alone.
    if (width / squish < 8 || height / squish < 8) {
        complain("!value of squish (%d) is absurdly large!", squish);
        return;
    }
    const ImageFormat& entry = image_format_entry(format);
    // The extension of the chosen format is added unless already there, so "knot" as PNG becomes
    // "knot.png".
    if (!ends_in(entry.extension, name.c_str())) name += entry.extension;
    output_it("outputting view window as a %s image\n", entry.message_name);
    ImageFileWriter file(name);
    if (!file.stream()) return;
    if (squish > 1) {
        output_it("squishing image by factor of %d ... ", squish);
        squish_rgba(pixels.get(), &width, &height, squish);
    }
    output_it("saving image ... ");
    const bool written = write_image_stream(pixels.get(), width, height, format, imgout_quality, file.stream());
    // commit is tried only after a complete write. Otherwise the writer's destructor abandons the
    // output on return.
    if (!written || !file.commit()) {
        output_it("\n");
        complain("!can't write image file `%s'", name.c_str());
        return;
    }
    output_it("Done!\nimage written to file `%s'\n", name.c_str());
}

void output_depth_buffer(std::string name) {
    if (!doing_graphics) return;
    // a resize asked for just before must have reached the window's records
    settle_view_window_size();
    select_view_window();
    const int width = view_window_width, height = view_window_height;
    current_projection_needs_update = 1;
    update_current_projection();
    double centre_front[3] = {width / 2.0, height / 2.0, 0}, centre_back[3] = {width / 2.0, height / 2.0, 1};
    double a[3], b[3];
    unproject(a, centre_front);
    unproject(b, centre_back);
    // Front minus back at the window's centre points toward the viewer. Scaled to length 1, it
    // makes near_value and far_value distances from the origin, larger ones being closer to the
    // viewer.
    double direction[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    const double length = sqrt(direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2]);
    if (length > 0)
        for (double& d : direction) d /= length;
    double origin[3] = {0, 0, 0}, far_point[3], near_point[3], origin_w[3], far_w[3], near_w[3];
    for (int k = 0; k < 3; k++) {
        far_point[k] = far_value * direction[k];
        near_point[k] = near_value * direction[k];
    }
    project(origin_w, origin);
    project(far_w, far_point);
    project(near_w, near_point);
    // Only the third projected coordinate, the depth, is used for scaling; the origin's is just
    // for the verbose report.
    const double far_depth = far_w[2], near_depth = near_w[2];
    if (par_verbose >= 2) {
        snprintf(comment, sizeof comment, "depths %f %f %f    %f %f %f    near = %f, far = %f\n", far_depth, origin_w[2],
                 near_depth, direction[0], direction[1], direction[2], near_value, far_value);
        output_it(comment);
    }
    std::unique_ptr<float[]> depth = grab_view_depth(width, height);
    if (!depth) {
        complain("!can't get memory");
        return;
    }
    // The span is negative when near has the smaller depth, but the scaling still works because
    // the numerator changes sign too. With near 0.4 and far 0.6, a depth of 0.45 gives -0.15 /
    // -0.2 = 0.75.
    const double span = near_depth - far_depth;
    const size_t pixels = static_cast<size_t>(width) * height;
    // The name alone picks the output: ".fdm" gives the float map, and anything else is a grey
    // image, with ".pgm" added if absent.
    const bool map = ends_in(".fdm", name.c_str());
    if (!map && !ends_in(".pgm", name.c_str())) name += ".pgm";
    ImageFileWriter file(name);
    if (!file.stream()) return;
    std::vector<unsigned char> data;
    if (map) {
        // The header takes 28 bytes: a 4-byte tag and six 4-byte values. One 4-byte float per
        // pixel follows.
        data.resize(28 + 4 * pixels);
        auto put32 = [&](size_t at, uint32_t v) {
            // The highest byte goes first whatever the machine's own order; a width of 640 is
            // stored as 0, 0, 2, 128.
            for (int k = 0; k < 4; k++) data[at + k] = static_cast<unsigned char>(v >> (24 - 8 * k));
        };
        auto put_float = [&](size_t at, double v) {
            const float f = static_cast<float>(v);
            uint32_t bits;
            // Copying the bytes gets at the float's bit pattern without reading it through a
            // pointer of another type.
            memcpy(&bits, &f, 4);
            put32(at, bits);
        };
        memcpy(data.data(), "NDDM", 4);
        put32(4, static_cast<uint32_t>(width));
        put32(8, static_cast<uint32_t>(height));
        put_float(12, near_value);
        put_float(16, far_value);
        put_float(20, near_depth);
        put_float(24, far_depth);
        size_t at = 28;
        // Rows are taken from the last to the first, so the file starts at the top of the picture.
        // Values are not clamped here, so depths outside the near and far range fall below 0 or
        // above 1.
        for (int y = height - 1; y >= 0; y--)
            for (int x = 0; x < width; x++, at += 4) put_float(at, (depth[static_cast<size_t>(y) * width + x] - far_depth) / span);
    } else {
        char header[64];
        const int n = snprintf(header, sizeof header, "P5\n%d %d\n255\n", width, height);
        data.assign(header, header + n);
        for (int y = height - 1; y >= 0; y--) {
            for (int x = 0; x < width; x++) {
                double v = (depth[static_cast<size_t>(y) * width + x] - far_depth) / span;
                // Clamped because a byte cannot hold values beyond near or far: those turn plain
                // white or black. In range, 0.75 * 255 = 191.25 rounds to 191.
                v = v < 0 ? 0 : v > 1 ? 1 : v;
                data.push_back(static_cast<unsigned char>(lround(v * 255)));
            }
        }
    }
    // A short write skips commit, so the target file is not replaced.
    const bool ok = fwrite(data.data(), 1, data.size(), file.stream()) == data.size() && file.commit();
    if (!ok) {
        complain("!can't write image file `%s'", name.c_str());
        return;
    }
    output_it(map ? "Floating point depth buffer written to file `%s'\n" : "Depth buffer written to file `%s'\n",
              name.c_str());
}
