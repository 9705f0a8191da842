// xwd_pixels — what the drawing drivers need to know of an `xwd` dump read on standard input:
//   xwd_pixels pixel X Y        the colour at (X, Y) as "R,G,B"
//   xwd_pixels histogram [BOX]  one line "COUNT: (R,G,B) #RRGGBB" per colour, commonest first
//   xwd_pixels ppm [BOX]        the picture as a binary PPM, to look at what a test saw
// BOX is WIDTHxHEIGHT+X+Y, cut to the picture. Status 2 on a bad call or a dump it cannot read.
#include "support/xwd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <map>
#include <utility>

namespace {
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

int usage() {
    fprintf(stderr, "usage: xwd_pixels pixel X Y | histogram [WxH+X+Y] | ppm [WxH+X+Y]  <dump.xwd\n");
    return 2;
}

// the box named by the word (the whole picture without one), cut to the picture
bool box_of(const char* word, const XwdImage& image, Box& box) {
    box = {0, 0, image.width, image.height};
    if (!word) return true;
    int w, h, x, y;
    char end;
    if (sscanf(word, "%dx%d+%d+%d%c", &w, &h, &x, &y, &end) != 4 || w < 0 || h < 0) return false;
    const int x1 = std::min(x + w, image.width), y1 = std::min(y + h, image.height);
    box.x = std::max(x, 0);
    box.y = std::max(y, 0);
    box.width = std::max(x1 - box.x, 0);
    box.height = std::max(y1 - box.y, 0);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string bytes(std::istreambuf_iterator<char>(std::cin), {});
    XwdImage image;
    std::string error;
    if (!read_xwd(bytes, image, error)) {
        fprintf(stderr, "xwd_pixels: %s\n", error.c_str());
        return 2;
    }
    const std::string what = argv[1];
    if (what == "pixel" && argc == 4) {
        int x, y;
        if (sscanf(argv[2], "%d", &x) != 1 || sscanf(argv[3], "%d", &y) != 1 || x < 0 || y < 0 ||
            x >= image.width || y >= image.height) {
            fprintf(stderr, "xwd_pixels: no pixel (%s, %s) in a %dx%d picture\n", argv[2], argv[3], image.width,
                    image.height);
            return 2;
        }
        const uint32_t c = image.at(x, y);
        printf("%u,%u,%u\n", c >> 16, (c >> 8) & 255, c & 255);
        return 0;
    }
    Box box;
    if ((what != "histogram" && what != "ppm") || argc > 3 || !box_of(argc == 3 ? argv[2] : nullptr, image, box))
        return usage();
    if (what == "ppm") {
        printf("P6\n%d %d\n255\n", box.width, box.height);
        for (int y = box.y; y < box.y + box.height; y++)
            fwrite(&image.rgb[(static_cast<size_t>(y) * image.width + box.x) * 3], 3, box.width, stdout);
        return 0;
    }
    std::map<uint32_t, long> counts;
    for (int y = box.y; y < box.y + box.height; y++)
        for (int x = box.x; x < box.x + box.width; x++) counts[image.at(x, y)]++;
    std::vector<std::pair<long, uint32_t>> rows;
    for (const auto& [colour, count] : counts) rows.emplace_back(count, colour);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [count, c] : rows)
        printf("%ld: (%u,%u,%u) #%06X\n", count, c >> 16, (c >> 8) & 255, c & 255, c);
    return 0;
}
