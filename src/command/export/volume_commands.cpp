// volume_commands.cpp — the volume commands.
#include "command/export/volume_commands.h"

#include "export/volume.h"
#include "foundation/registry.h"

namespace {
// The volume handlers pick parameters by position and pass them straight on; voxel alone leaves
// out npar, so its callee gets three numbers with no count.
void mrcout_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    save_mrc(words[1], words[2], ints[1], reals[1], npar);
}
void voxel_command(char[][command_word_size], int* ints, double*, unsigned char*, int) {
    new_output_voxel_view(ints[0], ints[1], ints[2]);
}
void ovoxel_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // For `ovoxel 40 0.5 out`, ints[0] is 40, reals[1] is 0.5 and words[3] is out.
    output_voxel_view(ints[0], words[3], npar, reals[1]);
}
}  // namespace

void DISPATCH_mrc() { commandDispatch::addCallback("mrcout", mrcout_command); }

void DISPATCH_voxel() {
    commandDispatch::addCallback("voxel", voxel_command);
    commandDispatch::addCallback("ovoxel", ovoxel_command);
}
