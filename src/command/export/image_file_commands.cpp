// image_file_commands.cpp — the command of DISPATCH_image_file: `imgout`, window pictures and depth
// buffers as image files, and the image output settings.
#include "command/export/image_file_commands.h"

#include "export/image_output.h"
#include "export/tiles.h"
#include "scene/backdrop.h"
#include "command/scripts.h"

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/text_helpers.h"
#include "graphics/window_records.h"
#include "foundation/registry.h"

namespace {
// Hands over the raw words and numbers; npar tells output_image how many of them were really
// given.
void imgout_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    output_image(words[1], words[2], words[3], ints, reals, npar);
}
// the backdrop's corners are the whole window's for every tile
void imtile_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    compute_backdrop_v();
    // Cleared only after the corners have been computed for the full window, and set again once
    // the tiles are done so that later drawing computes its own.
    use_compute_backdrop_v = 0;
    tile_raw_image(words[1], ints[1], ints[2], ints[3], ints[4], npar, read_input_from_file);
    use_compute_backdrop_v = 1;
}
// Kept between calls: "-dpi" and "-path" store their values here for later runs of `lximgout`.
int lximgout_dpi = 72;
std::string lximgout_converter = "not set";

// a Lua string literal of text: a quote or a backslash in a file name stays part of the name
std::string lua_literal(const std::string& text) {
    // The literal is single-quoted, so the quote and the backslash are the characters escaped by a
    // backslash of their own: it's becomes 'it\'s'.
    std::string out = "'";
    for (const char c : text) {
        if (c == '\\' || c == '\'') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 32) {
            char code[8];
            // Always three decimal digits, so a digit that follows in the text cannot be read as
            // part of the code: a tab becomes \009.
            snprintf(code, sizeof code, "\\%03d", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out + "'";
}

// Gives run_line a writable copy that ends in a null and lives until the call returns.
void run(const std::string& line) {
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    run_line(text.data());
}

void lximgout_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    const std::string first = npar >= 1 ? words[1] : "";
    if (first == "-path") {
        if (npar == 2) lximgout_converter = words[2];
        else if (npar == 1) output_it("%s\n", lximgout_converter.c_str());
        else output_it("Usage:\n  lximgout -path /path/to/convert\n");
        return;
    }
    if (first == "-dpi") {
        if (npar != 2) {
            output_it("Usage: lximgout -dpi DPI\n");
            return;
        }
        lximgout_dpi = ints[1];
        // The value is stored before it is tested, so a bad one such as 20 puts the setting back
        // to 72, not to what it was before.
        if (lximgout_dpi >= 30 && lximgout_dpi <= 1022) {
            output_it("lximgout DPI set to %d\n", lximgout_dpi);
        } else {
            complain("!bad value of %d for DPI", lximgout_dpi);
            lximgout_dpi = 72;
        }
        return;
    }
    std::string name = npar >= 1 ? first : "knot.png";
    // `lximgout trefoil` therefore writes to the name trefoil.png, while a name that already ends
    // in .png is kept.
    if (!ends_in(".png", name.c_str())) name += ".png";
    const std::string tiles = npar >= 2 ? words[2] : "5";
    // Without a third parameter the image height is that of the view window.
    const std::string height = npar >= 3 ? words[3] : std::to_string(view_window_height);
    // Each setting goes to Lua as a global on a line of its own, numbers included as strings. All
    // five must be set before the last line starts the script.
    run("lua . convertPath = " + lua_literal(lximgout_converter));
    run("lua . luxoFilename = " + lua_literal(name));
    run("lua . luxoNumTiles = " + lua_literal(tiles));
    run("lua . luxoImageHeight = " + lua_literal(height));
    run("lua . luxoImageDPI = " + lua_literal(std::to_string(lximgout_dpi)));
    run("lua do ND-lximgout");
}
}  // namespace

// Each of these commands has a single name, with no alternates.
void DISPATCH_image_file() {
    commandDispatch::addCallback("lximgout", lximgout_command);
    commandDispatch::addCallback("imgout", imgout_command);
    commandDispatch::addCallback("imtile", imtile_command);
}
