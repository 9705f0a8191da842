// The pixel work of `imgout` after the read-back: the squish averages blocks from the lower left and
// drops the ragged edge, the row flip to RGB and grey, the extension table's order, and the encoders'
// own parts (the BMP layout, the GIF palette of few-coloured pictures) read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "export/image_encoders.h"
#include "export/image_output.h"

namespace {
// a w x h RGBA picture whose pixel (x, y) from the lower left is (x + 10 y, y, 7, 0)
std::vector<unsigned char> ramp(int w, int h) {
    std::vector<unsigned char> p(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            unsigned char* q = &p[(static_cast<size_t>(y) * w + x) * 4];
            q[0] = static_cast<unsigned char>(x + 10 * y);
            q[1] = static_cast<unsigned char>(y);
            q[2] = 7;
            q[3] = 0;
        }
    return p;
}
}  // namespace

TEST(ImageOutput, SquishAveragesBlocksFromTheLowerLeftAndDropsTheEdge) {
    auto p = ramp(7, 5);
    int w = 7, h = 5;
    squish_rgba(p.data(), &w, &h, 2);
    ASSERT_EQ(w, 3);
    ASSERT_EQ(h, 2);
    // block (i, j): red mean of x + 10 y over x = 2i, 2i+1 and y = 2j, 2j+1, rounded down
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 3; i++) {
            const unsigned char* q = &p[(static_cast<size_t>(j) * 3 + i) * 4];
            const int red = (8 * i + 2 + 20 * (4 * j + 1)) / 4;
            EXPECT_EQ(q[0], red) << i << "," << j;
            EXPECT_EQ(q[1], (8 * j + 2) / 4);
            EXPECT_EQ(q[2], 7);
            EXPECT_EQ(q[3], 255);
        }
}

TEST(ImageOutput, RowsComeOutTopToBottom) {
    auto p = ramp(3, 2);
    std::vector<unsigned char> rgb(18), grey(6);
    rgba_to_rgb_top_down(p.data(), 3, 2, rgb.data());
    rgba_to_grey_top_down(p.data(), 3, 2, grey.data());
    // the first row written is the top one, y = 1
    EXPECT_EQ(rgb[0], 10);
    EXPECT_EQ(rgb[1], 1);
    EXPECT_EQ(rgb[9], 0);
    EXPECT_EQ(grey[0], (10 + 1 + 7) / 3);
    EXPECT_EQ(grey[5], (2 + 0 + 7) / 3);
}

TEST(ImageOutput, TheExtensionChoosesTheFormatIgnoringCase) {
    const struct {
        const char* name;
        int format;
    } cases[] = {{"pic.PPM", image_ppm}, {"a.jpg", image_jpg}, {"a.jpeg", 0},        {"a.Tif", image_tif},
                 {"a.tiff", 0},          {"x.jp2", image_jp2}, {"knot-pict", 0}, {"a.png.gif", image_gif}};
    for (const auto& c : cases) EXPECT_EQ(image_format_of_name(c.name), c.format) << c.name;
}

TEST(ImageEncoders, BmpIsBottomUpBgrWithPaddedRows) {
    // 2 x 2, top row red then green, bottom row blue then white
    const unsigned char rgb[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    FILE* f = tmpfile();
    ASSERT_TRUE(encode_bmp(rgb, 2, 2, f));
    std::vector<unsigned char> bytes(70);
    rewind(f);
    ASSERT_EQ(fread(bytes.data(), 1, bytes.size(), f), 70u);  // 54 header + 2 rows of 8
    fclose(f);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[28], 24);
    // first stored row is the bottom one: blue, white, two bytes of padding
    const unsigned char bottom[8] = {255, 0, 0, 255, 255, 255, 0, 0};
    for (int k = 0; k < 8; k++) EXPECT_EQ(bytes[54 + k], bottom[k]) << k;
    EXPECT_EQ(bytes[62 + 2], 255);  // red's red byte is its third
}

TEST(ImageEncoders, GifPaletteKeepsFewColoursExactly) {
    std::vector<unsigned char> rgb;
    const unsigned char colours[3][3] = {{68, 68, 68}, {255, 140, 3}, {1, 2, 3}};
    for (int k = 0; k < 30; k++) rgb.insert(rgb.end(), colours[k % 3], colours[k % 3] + 3);
    unsigned char palette[768];
    std::vector<unsigned char> index(30);
    ASSERT_EQ(make_gif_palette(rgb.data(), 30, palette, index.data()), 3);
    for (int k = 0; k < 30; k++)
        for (int c = 0; c < 3; c++) EXPECT_EQ(palette[3 * index[k] + c], colours[k % 3][c]);
}
