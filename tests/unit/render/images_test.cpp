// The image readers on small files written here: PGM rows stay in file order and PPM rows are turned
// bottom to top; comment lines in the header are skipped; sizes past 8192 are refused with a notice;
// PAM tuple types give their pixels (alpha scaled for RGBA); pixel data shorter than the header says
// fails; PIX and MATTE runs decode to equal pixels and a run past the line's width is cut there;
// showpnm paints the rows of a picture centred, first row on top, over a copy of the last frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/pix.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "render/images.h"
#include "support/complaints.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {
namespace fs = std::filesystem;

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a loader opens it. Binary mode keeps the bytes as given, and writing to a name again
// replaces the old content.
void put(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }
// Builds the string value by value, so that it can hold zero bytes, at which a plain literal would
// be cut off, and values above 127.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}
// These four take a packed pixel apart with the program's own shifts, so the tests do not depend
// on where each channel sits in the word.
unsigned red(uint32_t p) { return (p >> red_shift) & 255; }
unsigned green(uint32_t p) { return (p >> green_shift) & 255; }
unsigned blue(uint32_t p) { return (p >> blue_shift) & 255; }
unsigned alpha(uint32_t p) { return (p >> alpha_shift) & 255; }

// a scratch working folder, left again at the end
struct Images : testing::Test {
    fs::path before = fs::current_path();
    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    fs::path scratch = fs::temp_directory_path() / ("images_test_" + std::to_string(getpid()));
    int verbose = par_verbose;
    void SetUp() override {
        fs::create_directories(scratch);
        fs::current_path(scratch);
        // The loaders get the current folder as a search path only if no path is set yet. TearDown
        // does not take the entry out, so later tests find the list filled and add nothing.
        if (!first_path_entry) push_path_entry(first_path_entry, ".");
        par_verbose = 0;
    }
    void TearDown() override {
        // The working folder is restored first; otherwise the process would be standing in the
        // folder being removed.
        fs::current_path(before);
        fs::remove_all(scratch);
        par_verbose = verbose;
    }
};

TEST_F(Images, PgmRowsStayInFileOrderAndPpmRowsAreTurned) {
    // two rows: 10 20 over 30 40, as grey and as the same greys in colour
    put("g.pgm", "P5\n2 2\n255\n" + bytes({10, 20, 30, 40}));
    // Each grey is written three times, so both files show the same picture and one loop can
    // compare them.
    put("c.ppm", "P6\n2 2\n255\n" + bytes({10, 10, 10, 20, 20, 20, 30, 30, 30, 40, 40, 40}));
    int w = 0, h = 0;
    auto grey = load_pnm("g.pgm", &w, &h);
    ASSERT_TRUE(grey);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    auto colour = load_pnm("c.ppm", &w, &h);
    ASSERT_TRUE(colour);
    const int grey_rows[2][2] = {{10, 20}, {30, 40}}, colour_rows[2][2] = {{30, 40}, {10, 20}};
    for (int r = 0; r < 2; r++)
        for (int x = 0; x < 2; x++)
            for (int k = 0; k < 3; k++) {
                // Both loaders' images have three bytes a pixel, so a row of two takes 6 bytes.
                // For r = 1, x = 0, k = 0 the index is 6, which holds 30 in the grey image and 10
                // in the turned colour one.
                EXPECT_EQ(grey[6 * r + 3 * x + k], grey_rows[r][x]) << "row " << r << " column " << x;
                EXPECT_EQ(colour[6 * r + 3 * x + k], colour_rows[r][x]) << "row " << r << " column " << x;
            }
}

TEST_F(Images, HeaderReadingSkipsCommentsAndReadsTheHeightFromTheNextLineWhenAlone) {
    // The width stands alone on its line, so the height has to come from the next one; a text
    // comment, a bare # and an empty line come before them, and another comment before the
    // maximum.
    put("a.ppm", "P6\n# made by hand\n#\n\n3\n1\n# max\n255\n" + bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    int w = 0, h = 0;
    auto image = load_pnm("a.ppm", &w, &h);
    ASSERT_TRUE(image);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 1);
    // Byte 8 is the last of 3 x 1 x 3. A reader that began the pixel data one byte too early or
    // too late would not find 9 here.
    EXPECT_EQ(image[8], 9);
}

// Shared by the PNM and PAM refusal tests: the whole content of a file and the last complaint its
// loading must give.
struct BadHeader {
    const char* what;
    std::string file;
    std::string complaint;
};

TEST_F(Images, BadPnmFilesAreRefusedWithTheirComplaint) {
    // The width 8193 is one past the largest accepted size. The short-data row has a valid header
    // but 3 of the 12 bytes that 2 x 2 pixels need.
    const BadHeader cases[] = {
        {"too wide", "P5\n8193 2\n255\n", "unacceptable size of (8193, 2) for image, aborting load"},
        {"no height", "P5\n0 0\n255\n", "unacceptable size of (0, 0) for image, aborting load"},
        {"not a picture", "GIF89a\n", "file `x.pnm' not a PBM, PGM or PPM file"},
        {"no size", "P6\nwide\n255\n", "!Something horrible has happened!"},
        {"short data", "P6\n2 2\n255\n" + bytes({1, 2, 3}), "!end of file before end of data"},
        {"header cut off", "P6\n2 2\n", "!end of file before end of data"},
        {"a bitmap", "P4\n8 1\n" + bytes({0xF0}), "!Can handle only raw (binary) PPM or PGM files."},
    };
    for (const BadHeader& c : cases) {
        put("x.pnm", c.file);
        // A fresh collector for each row, so the last complaint seen cannot be left over from the
        // row before.
        ComplaintCollector complaints;
        int w = -1, h = -1;
        EXPECT_FALSE(load_pnm("x.pnm", &w, &h)) << c.what;
        ASSERT_FALSE(complaints.seen().empty()) << c.what;
        EXPECT_EQ(complaints.seen().back(), c.complaint) << c.what;
        // The caller's width is untouched after a refusal, even where the header was good and only
        // the pixels ran out: a size is handed over only with a picture.
        EXPECT_EQ(w, -1) << c.what;
    }
}

TEST_F(Images, AOneLinePpmHeaderIsNotReadAsItsSize) {
    // The six data bytes are just what 2 x 1 pixels need, so the refusal comes from the header's
    // layout and not from missing data.
    put("one.ppm", "P6 2 1 255\n" + bytes({1, 2, 3, 4, 5, 6}));
    int w = 0, h = 0;
    ComplaintCollector complaints;
    EXPECT_FALSE(load_pnm("one.ppm", &w, &h));
    EXPECT_FALSE(complaints.seen().empty());
}

TEST_F(Images, PnmAlphaMakesTheKeyColourTransparentAndCountsIt) {
    // The key colour is black. The middle pixel differs from it in red alone, which is enough to
    // keep it opaque, so two of the three pixels count as transparent.
    put("k.ppm", "P6\n3 1\n255\n" + bytes({0, 0, 0, 9, 0, 0, 0, 0, 0}));
    // The line with the size and the number of transparent pixels is wanted here, so the fixture's
    // quiet setting is lifted.
    par_verbose = 1;
    int w = 0, h = 0;
    std::unique_ptr<uint32_t[]> image;
    const std::string out = printed([&] { image = load_pnm_alpha("k.ppm", &w, &h, 0, 0, 0, true); });
    ASSERT_TRUE(image);
    EXPECT_EQ(out, "file of size 3x1 read (2 trans).\n");
    EXPECT_EQ(alpha(image[0]), 0u);
    EXPECT_EQ(alpha(image[1]), 255u);
    EXPECT_EQ(red(image[1]), 9u);
    EXPECT_EQ(alpha(image[2]), 0u);
    // without transparency every pixel is opaque
    image = load_pnm_alpha("k.ppm", &w, &h, 0, 0, 0, false);
    ASSERT_TRUE(image);
    EXPECT_EQ(alpha(image[0]), 255u);
}

// tupltype is the complete header line, so a case can give a type the loader does not know. The
// pixels are appended unchecked, which lets a case state a size that its data does not fill.
std::string pam(const char* tupltype, int depth, const std::string& pixels, int width = 1, int height = 1) {
    return "P7\nWIDTH " + std::to_string(width) + "\nHEIGHT " + std::to_string(height) + "\nDEPTH " +
           std::to_string(depth) + "\nMAXVAL 255\n" + tupltype + "\nENDHDR\n" + pixels;
}

struct PamPixel {
    const char* what;
    std::string file;
    double alpha_factor;
    bool grey_as_colour;
    unsigned rgba[4];
};

TEST_F(Images, PamTupleTypesGiveTheirPixels) {
    // Alpha 200 at factor 0.5 gives 100, and an opaque 255 gives 127.5, rounded to 128. A grey of
    // 55 used as a mask is inverted, 255 - 55 = 200, and fills all four channels; as a colour it
    // keeps 55 in red, green and blue, and only alpha is the inverted 200. A slide value of 5
    // likewise becomes 250 throughout.
    const PamPixel cases[] = {
        {"rgba, alpha halved", pam("TUPLTYPE RGBA", 4, bytes({10, 20, 30, 200})), 0.5, false, {10, 20, 30, 100}},
        {"rgb_alpha as rgba", pam("TUPLTYPE RGB_ALPHA", 4, bytes({1, 2, 3, 4})), 1.0, false, {1, 2, 3, 4}},
        {"rgb opaque, scaled", pam("TUPLTYPE RGB", 3, bytes({5, 6, 7})), 0.5, false, {5, 6, 7, 128}},
        {"grey as a mask", pam("TUPLTYPE GRAYSCALE", 1, bytes({55})), 1.0, false, {200, 200, 200, 200}},
        {"grey as a colour", pam("TUPLTYPE GRAYSCALE", 1, bytes({55})), 1.0, true, {55, 55, 55, 200}},
        {"grey with alpha", pam("TUPLTYPE GRAYSCALE_ALPHA", 2, bytes({70, 80})), 1.0, false, {70, 70, 70, 80}},
        {"slide", pam("TUPLTYPE SLIDE", 1, bytes({5})), 1.0, false, {250, 250, 250, 250}},
    };
    for (const PamPixel& c : cases) {
        put("p.pam", c.file);
        int w = 0, h = 0;
        auto image = load_pam("p.pam", &w, &h, c.alpha_factor, c.grey_as_colour);
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(red(image[0]), c.rgba[0]) << c.what;
        EXPECT_EQ(green(image[0]), c.rgba[1]) << c.what;
        EXPECT_EQ(blue(image[0]), c.rgba[2]) << c.what;
        EXPECT_EQ(alpha(image[0]), c.rgba[3]) << c.what;
    }
}

TEST_F(Images, PamRowsAreTurnedBottomToTop) {
    // One pixel wide and two high: the row of ones is first in the file, so it must come second in
    // the result.
    put("r.pam", pam("TUPLTYPE RGB", 3, bytes({1, 1, 1, 2, 2, 2}), 1, 2));
    int w = 0, h = 0;
    auto image = load_pam("r.pam", &w, &h);
    ASSERT_TRUE(image);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(red(image[0]), 2u);
    EXPECT_EQ(red(image[1]), 1u);
}

TEST_F(Images, BadPamFilesAreRefusedWithTheirComplaint) {
    // The too-large row has no pixel bytes at all, yet must complain of its size and not of the
    // end of the file, so the size is tested before any data is read.
    const BadHeader cases[] = {
        {"only an unknown tuple type", pam("TUPLTYPE BLACKANDWHITE", 1, bytes({0})),
         "!can't understand header information"},
        {"not a PAM", "P6\n1 1\n255\n", "!not a PAM file"},
        {"unknown entry", "P7\nWIDTH 1\nXYZ 3\nENDHDR\n", "!unknown header entry `XYZ 3'"},
        {"no end of header", "P7\nWIDTH 1\nHEIGHT 1\n", "!end of file before end of data"},
        {"too large", pam("TUPLTYPE RGB", 3, "", 9000, 1), "!image too large"},
        {"short data", pam("TUPLTYPE RGB", 3, bytes({1, 2}), 1, 1), "!end of file before end of data"},
    };
    for (const BadHeader& c : cases) {
        put("x.pam", c.file);
        ComplaintCollector complaints;
        int w = 0, h = 0;
        EXPECT_FALSE(load_pam("x.pam", &w, &h)) << c.what;
        ASSERT_FALSE(complaints.seen().empty()) << c.what;
        EXPECT_EQ(complaints.seen().back(), c.complaint) << c.what;
    }
}

std::string pix_header(int width, int height, int bits) {
    // Width, height and bits are two bytes each, high byte first, with four zero bytes between
    // height and bits. A width of 300 would be written as 1, 44.
    return bytes({width >> 8, width & 255, height >> 8, height & 255, 0, 0, 0, 0, bits >> 8, bits & 255});
}

TEST_F(Images, PixRunsDecodeToEqualPixelsAndARunPastTheWidthIsCut) {
    // width 5: three pixels of (red 3, green 2, blue 1), an empty run, two of (6, 5, 4); then a line
    // whose single run of 9 covers more than the width, and a last line after it
    put("a.pix", pix_header(5, 3, 24) + bytes({3, 1, 2, 3, 0, 9, 9, 9, 2, 4, 5, 6}) + bytes({9, 7, 7, 7}) +
                     bytes({5, 8, 8, 8}));
    FILE* f = nullptr;
    int w = 0, h = 0, colour = -1;
    // w, h and colour start at values the file does not contain, so the checks below prove that
    // open_pix has set them.
    ASSERT_TRUE(open_pix(&f, "a.pix", &w, &h, &colour));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(colour, 1);
    uint32_t line[5];
    ASSERT_TRUE(get_a_line_pix(f, 5, line));
    // A run is a count, then blue, green and red, while the decoded word has red in its low byte.
    // The run 3, 1, 2, 3 thus becomes three pixels of 0x010203.
    const uint32_t first = 3u | 2u << 8 | 1u << 16, second = 6u | 5u << 8 | 4u << 16;
    const uint32_t want[5] = {first, first, first, second, second};
    for (int x = 0; x < 5; x++) EXPECT_EQ(line[x], want[x]) << x;
    ASSERT_TRUE(get_a_line_pix(f, 5, line));
    // The run of 9 fills the 5 pixels and its other 4 are dropped. If they were carried over, the
    // next line would begin with 7s instead of 8s.
    EXPECT_EQ(line[4], 7u | 7u << 8 | 7u << 16);
    ASSERT_TRUE(get_a_line_pix(f, 5, line));
    EXPECT_EQ(line[0], 8u | 8u << 8 | 8u << 16);
    // The three lines have used up the file, so a fourth read has to report failure.
    EXPECT_FALSE(get_a_line_pix(f, 5, line));
    fclose(f);
}

TEST_F(Images, MatteRunsRepeatTheGreyInEveryColourByte) {
    // A MATTE run is two bytes, a count and a grey, where a 24-bit run has four.
    put("a.matte", pix_header(4, 1, 8) + bytes({4, 200}));
    FILE* f = nullptr;
    int w = 0, h = 0, colour = -1;
    ASSERT_TRUE(open_pix(&f, "a.matte", &w, &h, &colour));
    EXPECT_EQ(colour, 0);
    uint32_t line[4];
    ASSERT_TRUE(get_a_line_matte(f, 4, line));
    for (uint32_t p : line) EXPECT_EQ(p, 200u | 200u << 8 | 200u << 16);
    // A successful open_pix leaves the open file with its caller, who has to close it.
    fclose(f);
}

TEST_F(Images, PixHeadersOtherThan8Or24BitsAreRefused) {
    // The header is complete and only its bit count is neither 8 nor 24, so that count is what
    // gets the file refused.
    put("b.pix", pix_header(2, 2, 16));
    FILE* f = nullptr;
    int w = 0, h = 0, colour = 0;
    ComplaintCollector complaints;
    EXPECT_FALSE(open_pix(&f, "b.pix", &w, &h, &colour));
    ASSERT_FALSE(complaints.seen().empty());
    EXPECT_EQ(complaints.seen().back(), "!file `b.pix' is not a PIX or MATTE file");
    EXPECT_FALSE(open_pix(&f, "missing.pix", &w, &h, &colour));
    EXPECT_EQ(complaints.seen().back(), "!can't open file `missing.pix'");
}

TEST_F(Images, LoadPixKeepsFileOrderAndThePackedFormTurnsIt) {
    // two lines of width 1: red over blue
    put("c.pix", pix_header(1, 2, 24) + bytes({1, 0, 0, 255}) + bytes({1, 255, 0, 0}));
    int w = 0, h = 0;
    std::unique_ptr<unsigned char[]> rgb;
    EXPECT_EQ(printed([&] { rgb = load_pix("c.pix", &w, &h); }), "Image is 24-bit PIX.\n");
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb[0], 255);
    // Byte 5 is the blue of the second line, 3 * 1 + 2, so the lines are still in file order.
    EXPECT_EQ(rgb[5], 255);
    std::unique_ptr<uint32_t[]> packed;
    // Red is the key colour here. Turned bottom to top, the opaque blue line comes first and the
    // red one, now transparent, second. The text printed on loading is caught and dropped.
    printed([&] { packed = load_pix_alpha("c.pix", &w, &h, 255, 0, 0, true); });
    ASSERT_TRUE(packed);
    EXPECT_EQ(blue(packed[0]), 255u);
    EXPECT_EQ(alpha(packed[0]), 255u);
    EXPECT_EQ(red(packed[1]), 255u);
    EXPECT_EQ(alpha(packed[1]), 0u);
    // a line that ends early fails the read
    put("d.pix", pix_header(3, 1, 24) + bytes({1, 0, 0, 255}));
    ComplaintCollector complaints;
    printed([&] { rgb = load_pix("d.pix", &w, &h); });
    // rgb still held the picture loaded above, so an empty pointer shows that the failed load
    // returned nothing and the old picture was let go.
    EXPECT_FALSE(rgb);
    EXPECT_EQ(complaints.seen().back(), "!end of file before end of data");
}
struct PaintRecorder : RecordingGraphics {
    struct Row {
        double x, y;
        std::vector<uint32_t> pixels;
    };
    std::vector<Row> rows;
    // The order of the buffer and projection calls; painted rows go to the separate list above, so
    // a test can compare either alone.
    std::vector<std::string> calls;
    double x = 0, y = 0;
    void raster_position(double rx, double ry, double) override { x = rx, y = ry; }
    void draw_pixel_row(int width, const unsigned char* rgba) override {
        // A row is stored with the raster position set last, so a painter that did not move
        // between rows would show up as two rows at one place.
        Row r{x, y, std::vector<uint32_t>(static_cast<size_t>(width))};
        // Each pixel is packed as 0xRRGGBBAA whatever the machine's byte order, so expected rows
        // can be written as plain hex. Red is made unsigned before its shift by 24, since 255 <<
        // 24 does not fit an int.
        for (int k = 0; k < width; k++)
            r.pixels[static_cast<size_t>(k)] = static_cast<uint32_t>(rgba[4 * k]) << 24 | rgba[4 * k + 1] << 16 |
                                               rgba[4 * k + 2] << 8 | rgba[4 * k + 3];
        rows.push_back(r);
    }
    void copy_back_to_front(int w, int h) override { calls.push_back("copy " + std::to_string(w) + "x" + std::to_string(h)); }
    void draw_buffer(bool back) override { calls.push_back(back ? "back" : "front"); }
    void ortho_projection(double l, double r, double b, double t, double, double) override {
        calls.push_back("ortho " + std::to_string(int(l)) + " " + std::to_string(int(r)) + " " + std::to_string(int(b)) +
                        " " + std::to_string(int(t)));
    }
    unsigned char read_value = 0;
    bool read_pixels(int w, int h, bool back, bool rgba, unsigned char* out) override {
        calls.push_back(std::string("read ") + (back ? "back " : "front ") + std::to_string(w) + "x" + std::to_string(h) +
                        (rgba ? " rgba" : " rgb"));
        // Only the first byte is written, which is enough to tell that the caller hands back the
        // buffer filled here.
        out[0] = read_value;
        return true;
    }
};

// the view window at 800 x 600 with the recorder in place
struct ShowPnm : Images {
    // Declared before g and so destroyed after it: while this member is taken down, g no longer
    // exists.
    WithRecordingGraphics with;
    PaintRecorder g;
    int width = view_window_width, height = view_window_height;
    void SetUp() override {
        Images::SetUp();
        // Takes the place of the recorder that `with` installed, so that the paint calls reach g.
        install_graphics(&g);
        view_window_width = 800;
        view_window_height = 600;
    }
    void TearDown() override {
        view_window_width = width;
        view_window_height = height;
        // The first recorder goes back in before g is destroyed; otherwise the installed pointer
        // would outlive the object it points to.
        install_graphics(&with.g);
        Images::TearDown();
    }
};

TEST_F(ShowPnm, RowsArePaintedCentredFromTheTopOverTheLastFrame) {
    // a 3 x 2 PPM: red green blue over grey 10 20 30
    put("c.ppm", "P6\n3 2\n255\n" + bytes({255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 10, 10, 20, 20, 20, 30, 30, 30}));
    show_pnm("c.ppm", 0, 0, 0, 1);
    // The last frame is copied to the front buffer before painting goes there, so the picture lies
    // over it. The projection counts in pixels from the window's centre, 800 / 2 and 600 / 2 each
    // way, and drawing returns to the back buffer at the end, where the next frame expects it.
    const std::vector<std::string> calls = {"copy 800x600", "front", "ortho -400 400 -300 300", "back"};
    EXPECT_EQ(g.calls, calls);
    ASSERT_EQ(g.rows.size(), 2u);
    // Three pixels wide, the picture starts one pixel left of the centre. Its two rows lie at
    // heights 1 and 0, the file's first row above the second.
    EXPECT_EQ(g.rows[0].x, -1);
    EXPECT_EQ(g.rows[0].y, 1);
    EXPECT_EQ(g.rows[1].y, 0);
    const std::vector<uint32_t> top = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF}, bottom = {0x0A0A0AFF, 0x141414FF, 0x1E1E1EFF};
    EXPECT_EQ(g.rows[0].pixels, top);
    EXPECT_EQ(g.rows[1].pixels, bottom);
}

TEST_F(ShowPnm, BitmapsPaintBlackAndLeaveWhiteTransparentAndGreysAreOpaque) {
    // 10 pixels a row: two bytes, the second begun afresh; two rows
    put("b.pbm", "P4\n10 2\n" + bytes({0xA0, 0x40, 0xFF, 0xC0}));
    show_pnm("b.pbm", 0, 0, 0, 1);
    ASSERT_EQ(g.rows.size(), 2u);
    // A set bit paints opaque black. A clear bit is white with alpha 0, so the frame underneath
    // shows through it.
    const uint32_t K = 0x000000FF, W = 0xFFFFFF00;
    const std::vector<uint32_t> first = {K, W, K, W, W, W, W, W, W, K}, second = {K, K, K, K, K, K, K, K, K, K};
    EXPECT_EQ(g.rows[0].pixels, first);
    EXPECT_EQ(g.rows[1].pixels, second);
    g.rows.clear();
    put("g.pgm", "P5\n2 1\n255\n" + bytes({0, 200}));
    // The last argument counts what was given: 1 and 3 are accepted in these tests, 0 and 4
    // refused in the next.
    show_pnm("g.pgm", 0, 0, 0, 3);
    ASSERT_EQ(g.rows.size(), 1u);
    // 200 is 0xC8, repeated in the three colours with full alpha; unlike the white of a bitmap, a
    // light grey covers what is below.
    EXPECT_EQ(g.rows[0].pixels, (std::vector<uint32_t>{0x000000FF, 0xC8C8C8FF}));
}

TEST_F(ShowPnm, WrongCountsAndBadFilesPaintNothing) {
    // The picture itself is good, so the first two refusals can come only from the argument
    // counts.
    put("c.ppm", "P6\n1 1\n255\n" + bytes({1, 2, 3}));
    ComplaintCollector complaints;
    show_pnm("c.ppm", 0, 0, 0, 0);
    show_pnm("c.ppm", 0, 0, 0, 4);
    show_pnm("missing.ppm", 0, 0, 0, 1);
    EXPECT_TRUE(g.rows.empty());
    // Not even the copy to the front buffer is made: counts and file are checked before the window
    // is touched.
    EXPECT_TRUE(g.calls.empty());
    ASSERT_GE(complaints.seen().size(), 3u);
    EXPECT_EQ(complaints.seen()[0], "!Wrong number of arguments.");
    EXPECT_EQ(complaints.seen()[1], "!Wrong number of arguments.");
}

TEST_F(ShowPnm, TheFrameBufferGrabTakesTheWindowsSizeForZeroOrTooLarge) {
    g.read_value = 77;
    // One size is zero and the other above the window's 600, and each is replaced separately by
    // the window's own.
    int w = 0, h = 1000;
    auto pixels = readFrameBuffer(&w, &h, true, false);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels[0], 77);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    // Both sizes fit the window, so they reach the read unchanged. The two flags choose the back
    // or front buffer and colour with or without alpha, as the recorded calls show.
    w = 10, h = 20;
    EXPECT_TRUE(readFrameBuffer(&w, &h, false, true));
    const std::vector<std::string> calls = {"read back 800x600 rgb", "read front 10x20 rgba"};
    EXPECT_EQ(g.calls, calls);
}
}  // namespace
