// The drawing tests' reader of `xwd` dumps: pixels found through the header's offsets, byte order, masks and
// (for direct colour) colour map, and dumps it cannot read refused rather than misread.
#include "support/xwd.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {
// a colour-map entry: pixel, then red, green and blue in 16 bits
using Entry = std::array<uint32_t, 4>;

// The case tables fill this by position, so a reordered or inserted member silently shifts their
// values. A case that stops early gets visual 4 and no colour map.
struct Layout {
    uint32_t bits_per_pixel, byte_order, bytes_per_line, red_mask, green_mask, blue_mask;
    std::string name;  // the window name after the fixed header
    uint32_t visual = 4;
    std::vector<Entry> colours = {};
};

// Appends the low `bytes` bytes of v, most significant first: put(b, 0x1234, 2) adds 0x12, then
// 0x34. The header and colour map go through here, so a layout's byte_order governs the pixel
// bytes alone.
void put(std::string& b, uint32_t v, int bytes) {
    for (int k = bytes - 1; k >= 0; k--) b.push_back(static_cast<char>((v >> (8 * k)) & 255));
}

// a 3x2 dump of these pixel values (row by row) in the layout; its rows padded with 0xAA bytes
std::string dump(const Layout& l, const uint32_t (&pixels)[6], uint32_t version = 7) {
    std::string b;
    const uint32_t ncolors = static_cast<uint32_t>(l.colours.size());
    // The first field is the offset of whatever follows the header and name: 25 fields of 4 bytes
    // make 100, and the 14 characters of "Nodarium Arena" make it 114. No terminator is counted or
    // written.
    const uint32_t fields[25] = {static_cast<uint32_t>(100 + l.name.size()), version, 2, 24, 3, 2, 0, l.byte_order,
                                 32, 0, 32, l.bits_per_pixel, l.bytes_per_line, l.visual, l.red_mask, l.green_mask,
                                 l.blue_mask, 8, 256, ncolors, 3, 2, 0, 0, 0};
    for (uint32_t f : fields) put(b, f, 4);
    b += l.name;
    for (const Entry& e : l.colours) {
        put(b, e[0], 4);
        // Together with the pixel before and the two bytes after, this makes 12 bytes an entry; a
        // reader must skip 12 * ncolors bytes to reach the pixels.
        for (int k = 1; k < 4; k++) put(b, e[k], 2);
        b += "\x07";  // flags
        // Added as a char, because the string literal "\0" would append nothing.
        b += '\0';
    }
    const uint32_t bytes = l.bits_per_pixel / 8;
    for (int y = 0; y < 2; y++) {
        std::string row;
        for (int x = 0; x < 3; x++)
            for (uint32_t k = 0; k < bytes; k++) {
                // With 4 bytes a pixel the shifts run 24, 16, 8, 0 for byte order 1 and 0, 8, 16,
                // 24 otherwise.
                const uint32_t shift = l.byte_order == 1 ? 8 * (bytes - 1 - k) : 8 * k;
                row.push_back(static_cast<char>((pixels[y * 3 + x] >> shift) & 255));
            }
        // This pads and also cuts: three 3-byte pixels grow from 9 bytes to 12, while 12 bytes of
        // pixels are cut to 8 in the case of rows that are too short.
        row.resize(l.bytes_per_line, '\xAA');
        b += row;
    }
    return b;
}

struct ReadCase {
    const char* what;
    Layout layout;
    uint32_t pixels[6];
    uint32_t rgb[6];  // what the reader must give, as 0xRRGGBB
};
// Scaling rounds down: 0x8410 holds 16, 32 and 16, and 16 * 255 / 31 gives 0x83, 32 * 255 / 63
// gives 0x81. In the direct colour case 0x000100 has indices 0, 1, 0, so red comes from entry 0
// (0xffff), green from entry 1 (0x4000) and blue from entry 0 (0x1234), each keeping its high
// byte: 0xff4012.
const ReadCase read_cases[] = {
    {"4 bytes a pixel, least significant first, after a name and a colour map",
     {32, 0, 12, 0xff0000, 0xff00, 0xff, "Nodarium Arena", 4, {{0, 0, 0, 0}, {0x010101, 9, 9, 9}}},
     {0x333333, 0xff9900, 0x000033, 0x30a050, 0xffffff, 0x000000},
     {0x333333, 0xff9900, 0x000033, 0x30a050, 0xffffff, 0x000000}},
    {"4 bytes, most significant first, the top byte ignored", {32, 1, 12, 0xff0000, 0xff00, 0xff, ""},
     {0xff123456, 0x00abcdef, 1, 2, 3, 4},
     {0x123456, 0xabcdef, 1, 2, 3, 4}},
    {"3 bytes a pixel in rows padded past their pixels", {24, 0, 12, 0xff0000, 0xff00, 0xff, "x"},
     {0x010203, 0x040506, 0x070809, 0x0a0b0c, 0x0d0e0f, 0x101112},
     {0x010203, 0x040506, 0x070809, 0x0a0b0c, 0x0d0e0f, 0x101112}},
    {"16 bits of 5, 6 and 5, scaled to 0 .. 255", {16, 1, 8, 0xf800, 0x07e0, 0x001f, ""},
     {0xf800, 0x07e0, 0x001f, 0xffff, 0x0000, 0x8410},
     {0xff0000, 0x00ff00, 0x0000ff, 0xffffff, 0x000000, 0x838183}},
    {"masks in another order", {32, 0, 12, 0xff, 0xff00, 0xff0000, ""},
     {0x0000ff, 0xff0000, 0x00ff00, 0x112233, 0, 0},
     {0xff0000, 0x0000ff, 0x00ff00, 0x332211, 0, 0}},
    {"direct colour looks each channel up in the map; indices without an entry are scaled",
     {32, 0, 12, 0xff0000, 0xff00, 0xff, "", 5, {{0x000000, 0xffff, 0x8000, 0x1234}, {0x010101, 0, 0x4000, 0xff00}}},
     {0x000000, 0x010101, 0x000100, 0x020202, 0x0000ff, 0x000001},
     {0xff8012, 0x0040ff, 0xff4012, 0x020202, 0xff80ff, 0xff80ff}},
};

TEST(XwdReader, FindsEveryPixelThroughTheHeader) {
    for (const ReadCase& c : read_cases) {
        SCOPED_TRACE(c.what);
        XwdImage image;
        std::string error;
        // A failed read ends the test here, as the size and pixel checks below need a filled
        // image.
        ASSERT_TRUE(read_xwd(dump(c.layout, c.pixels), image, error)) << error;
        ASSERT_EQ(image.width, 3);
        ASSERT_EQ(image.height, 2);
        // Pixels are listed row by row, so k = 4 is column 1 of row 1.
        for (int k = 0; k < 6; k++) EXPECT_EQ(image.at(k % 3, k / 3), c.rgb[k]) << "pixel " << k;
    }
}

TEST(XwdReader, RefusesDumpsItCannotRead) {
    const Layout plain{32, 0, 12, 0xff0000, 0xff00, 0xff, ""};
    Layout mapped = plain;
    mapped.visual = 3;
    const uint32_t pixels[6] = {};
    // 100 header bytes and two rows of 12 make 124, so the cut at 60 falls inside the header and
    // dropping one byte leaves the last row incomplete.
    const std::string whole = dump(plain, pixels);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an empty file", ""},
        {"a cut header", whole.substr(0, 60)},
        {"pixels cut short", whole.substr(0, whole.size() - 1)},
        {"another file version", dump(plain, pixels, 6)},
        {"a colour-mapped visual", dump(mapped, pixels)},
        {"rows shorter than their pixels", dump({32, 0, 8, 0xff0000, 0xff00, 0xff, ""}, pixels)},
        {"an odd pixel size", dump({12, 0, 12, 0xff0000, 0xff00, 0xff, ""}, pixels)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        XwdImage image;
        std::string error;
        EXPECT_FALSE(read_xwd(c.bytes, image, error));
        // A refusal must also say why.
        EXPECT_FALSE(error.empty());
    }
}
}  // namespace
