// image_file_commands.cpp — the command of DISPATCH_image_file: `imgout`, window pictures and depth
// buffers as image files, and the image output settings.
#include "command/export/image_file_commands.h"

#include "export/image_output.h"
#include "foundation/registry.h"

namespace {
void imgout_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    output_image(words[1], words[2], words[3], ints, reals, npar);
}
}  // namespace

void DISPATCH_image_file() { commandDispatch::addCallback("imgout", imgout_command); }
