// block_commands.cpp — `block`: makes, moves, sizes, renames, deletes, colours and lists the blocks.
#include "command/workbench/block_commands.h"

#include <array>

#include "foundation/colours.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "workbench/blocks.h"

namespace {
// Turns one `block` line into a call on the scene's blocks, or into a change of the shared drawing
// state. The first word picks the branch, and the argument count N together with filler words such
// as "at" or "by" picks the form within it. In most branches a line that fits no form gets the
// usage text and changes nothing. Numbers are taken from reals, which lags words by one place.
void block_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int N) {
    (void)ints;
    (void)types;
    // Without graphics the command ends silently, before even the reset callback is registered.
    if (!doing_graphics) return;
    // The static initialiser runs once, on the first command with graphics, so blockInit is
    // registered a single time however often `block` is used. The comma expression only supplies
    // the value true.
    static const bool registered = (CommonUtilities::addResetCallback(blockInit, "block"), true);
    (void)registered;
    if (N < 1) {
        blockList();
        return;
    }
    const char* option = words[1];
    auto is = [&](const char* keyword) { return scom(option, keyword) != 0; };
    auto word_is = [&](int k, const char* keyword) { return k <= N && scom(words[k], keyword) != 0; };
    // k is the word number of the first coordinate: in `block create b at 1 2 3` the 1 is
    // words[4], so vec(4) reads reals[3] to reals[5]. The array is a temporary, so the pointer
    // from data() is good only until the call it is passed to returns.
    auto vec = [&](int k) { return std::array<double, 3>{reals[k - 1], reals[k], reals[k + 1]}; };
    if (is("init")) {
        blockInit();
    } else if (is("create")) {
        static const double origin[3] = {0, 0, 0}, unit[3] = {1, 1, 1};
        // N counts the option as well: `create NAME` is 2, adding `at X Y Z` makes 6, and `size XS
        // YS ZS` makes 10. Whatever is left out falls back to the origin and to unit size.
        if (N == 2)
            addBlock(words[2], origin, unit);
        else if (N == 6 && word_is(3, "at"))
            addBlock(words[2], vec(4).data(), unit);
        else if (N == 10 && word_is(3, "at") && word_is(7, "size"))
            addBlock(words[2], vec(4).data(), vec(8).data());
        else
            output_it("Usage:\nblock create NAME\nblock create NAME at X Y Z\nblock create NAME at X Y Z size XS YS ZS\n");
    } else if (is("move")) {
        // Both forms share one call, and the last argument tells them apart: false for "to", a
        // position, and true for "by", a displacement.
        if (N == 6 && (word_is(3, "to") || word_is(3, "by")))
            blockMove(words[2], vec(4).data(), word_is(3, "by") && !word_is(3, "to"));
        else
            output_it("Usage:\nblock move NAME to X Y Z\nblock move NAME by DELTA_X DELTA_Y DELTA_Z\n");
    } else if (is("size")) {
        // "to" passes three sizes with a neutral factor of 1, while "by" passes its single number,
        // reals[3], as the factor. The closing flag says which of the two counts.
        if (N == 6 && word_is(3, "to"))
            blockSize(words[2], vec(4).data(), 1, false);
        else if (N == 4 && word_is(3, "by"))
            blockSize(words[2], vec(4).data(), reals[3], true);
        else
            output_it("Usage:\nblock size NAME to XSIZE YSIZE ZSIZE\nblock size NAME by SCALECHANGE\n");
    } else if (is("delete")) {
        if (N == 2)
            blockDelete(words[2]);
        else
            output_it("Usage:\nblock delete NAME\n");
    } else if (is("rename")) {
        if (N == 4)
            blockRename(words[2], words[4]);
        else
            output_it("Usage:\nblock rename NAME to NEWNAME\n");
    } else if (is("colour") || is("color")) {
        // The colour goes through a local rgb first, so an unknown name leaves block_colour
        // untouched. Without a name the current colour is printed.
        if (N == 2) {
            double rgb[3];
            if (get_colour_by_name(words[2], rgb))
                for (int k = 0; k < 3; k++) block_colour[k] = rgb[k];
            else
                complain("!unknown colour `%s'", words[2]);
        } else if (N == 1)
            print_formatted("current colour is (%.2f, %.2f, %.2f)\n", block_colour[0], block_colour[1],
                            block_colour[2]);
        else
            output_it("usage:\nblock colour|color COLOURNAME\n");
    } else if (is("on")) {
        // par_dirty is raised with the switch, as in the "off" branch, to mark the scene as
        // changed.
        drawingBlocks = 1;
        par_dirty = 1;
    } else if (is("off") && N == 1) {
        drawingBlocks = 0;
        par_dirty = 1;
    } else if (is("frame")) {
        if (N <= 5) {
            output_it("block frame NAME at X Y Z size W [H]\n");
            output_it("block frame NAME at X Y Z size W [H] border R [Z]\n");
        }
    } else {
        complain("!unknown option `%s'", option);
    }
}
}  // namespace

void DISPATCH_block() { commandDispatch::addCallback("block", block_handler); }
