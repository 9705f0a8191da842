// image_file_commands.cpp — the command of DISPATCH_image_file: `imgout`, window pictures and depth
// buffers as image files, and the image output settings.
#include "command/export/image_file_commands.h"

#include "export/image_output.h"
#include "export/tiles.h"
#include "scene/backdrop.h"
#include "foundation/registry.h"

namespace {
void imgout_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    output_image(words[1], words[2], words[3], ints, reals, npar);
}
// the backdrop's corners are the whole window's for every tile
void imtile_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    compute_backdrop_v();
    use_compute_backdrop_v = 0;
    tile_raw_image(words[1], ints[1], ints[2], ints[3], ints[4], npar);
    use_compute_backdrop_v = 1;
}
}  // namespace

void DISPATCH_image_file() {
    commandDispatch::addCallback("imgout", imgout_command);
    commandDispatch::addCallback("imtile", imtile_command);
}
