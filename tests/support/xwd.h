// xwd.h — reads a screen or window dump as `xwd` writes it (its header, colour map and pixels) into
// 8-bit red, green and blue, so drawing tests can look at pixels without an outside converter.
// Read: ZPixmap dumps of 8 to 32 bits a pixel in a true-colour or direct-colour visual, which is what an X
// server at depth 16 or 24 gives (a root dump over windows of several visuals comes as direct colour).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct XwdImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // width * height pixels, three bytes each, row by row from the top
    // the pixel at (x, y) as 0xRRGGBB
    uint32_t at(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
};

namespace xwd_detail {
// the header is a row of 32-bit fields, most significant byte first whatever the pixels' order
enum Field {
    header_size, file_version, pixmap_format, pixmap_depth, pixmap_width, pixmap_height, xoffset, byte_order,
    bitmap_unit, bitmap_bit_order, bitmap_pad, bits_per_pixel, bytes_per_line, visual_class, red_mask, green_mask,
    blue_mask, bits_per_rgb, colormap_entries, ncolors
};
constexpr size_t field_count = 25;
constexpr uint32_t z_pixmap = 2, true_color = 4, direct_color = 5;
// a colour-map entry: the pixel (32 bits), red, green and blue (16 bits each), flags and a pad byte
constexpr size_t colour_entry_bytes = 12;

inline uint32_t big_endian(const std::string& b, size_t at, int bytes = 4) {
    uint32_t v = 0;
    for (int k = 0; k < bytes; k++) v = (v << 8) | static_cast<uint8_t>(b[at + k]);
    return v;
}

// one of red, green and blue: its mask, and for direct colour the map from its index to 0 .. 255
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t top = 0;
    std::vector<int> map;  // -1 where the colour map has no entry: then the index is scaled like true colour

    explicit Channel(uint32_t m) : mask(m) {
        if (mask == 0) return;
        while (!((mask >> shift) & 1)) shift++;
        top = mask >> shift;
    }
    uint32_t index(uint32_t pixel) const { return (pixel & mask) >> shift; }
    uint8_t value(uint32_t pixel) const {
        if (mask == 0) return 0;
        const uint32_t i = index(pixel);
        if (i < map.size() && map[i] >= 0) return static_cast<uint8_t>(map[i]);
        return static_cast<uint8_t>(uint64_t{i} * 255 / top);
    }
};
}  // namespace xwd_detail

// reads a dump into image; false with the reason in error when it is not one this reader knows
inline bool read_xwd(const std::string& bytes, XwdImage& image, std::string& error) {
    using namespace xwd_detail;
    if (bytes.size() < field_count * 4) {
        error = "too short for an xwd header";
        return false;
    }
    uint32_t h[field_count];
    for (size_t k = 0; k < field_count; k++) h[k] = big_endian(bytes, k * 4);
    if (h[file_version] != 7 || h[header_size] < field_count * 4) {
        error = "not an xwd dump of version 7";
        return false;
    }
    if (h[pixmap_format] != z_pixmap || (h[visual_class] != true_color && h[visual_class] != direct_color)) {
        error = "only true-colour and direct-colour ZPixmap dumps are read";
        return false;
    }
    const uint32_t bits = h[bits_per_pixel];
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        error = "unknown pixel size " + std::to_string(bits);
        return false;
    }
    const uint64_t width = h[pixmap_width], height = h[pixmap_height], line = h[bytes_per_line];
    const uint64_t map_at = h[header_size], pixels_at = map_at + uint64_t{h[ncolors]} * colour_entry_bytes;
    const uint32_t step = bits / 8;
    if (width > 1u << 15 || height > 1u << 15 || line < width * step || pixels_at + line * height > bytes.size()) {
        error = "the pixels do not fit the file";
        return false;
    }
    Channel red(h[red_mask]), green(h[green_mask]), blue(h[blue_mask]);
    if (h[visual_class] == direct_color) {
        // each channel's index looks up its own intensity, kept in the entries' top 8 bits
        for (Channel* c : {&red, &green, &blue}) c->map.assign(std::min<uint64_t>(c->top + 1, 1u << 16), -1);
        for (uint64_t e = 0; e < h[ncolors]; e++) {
            const size_t at = map_at + e * colour_entry_bytes;
            const uint32_t pixel = big_endian(bytes, at);
            int k = 0;
            for (Channel* c : {&red, &green, &blue}) {
                const uint32_t i = c->index(pixel);
                if (i < c->map.size()) c->map[i] = static_cast<int>(big_endian(bytes, at + 4 + 2 * k, 2) >> 8);
                k++;
            }
        }
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgb.assign(width * height * 3, 0);
    const bool msb_first = h[byte_order] == 1;
    for (uint64_t y = 0; y < height; y++) {
        for (uint64_t x = 0; x < width; x++) {
            const size_t at = pixels_at + y * line + x * step;
            uint32_t pixel = 0;
            for (uint32_t k = 0; k < step; k++) {
                const uint32_t b = static_cast<uint8_t>(bytes[at + k]);
                pixel = msb_first ? (pixel << 8) | b : pixel | (b << (8 * k));
            }
            uint8_t* out = &image.rgb[(y * width + x) * 3];
            out[0] = red.value(pixel);
            out[1] = green.value(pixel);
            out[2] = blue.value(pixel);
        }
    }
    return true;
}
