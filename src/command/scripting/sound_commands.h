// sound_commands.h — `sound`: the knot written as a waveform file (scripting/sound.h).
#pragma once

#include "foundation/registry.h"

// registers "sound"
void DISPATCH_sound();
// handler of `sound`: no argument shows the per-cycle command; "base" F, "comm…" C [N], "form…" FORMAT,
// "maxm…" M set the options; any other first word is a file name followed by the seconds to write
void sound_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "oal"
void DISPATCH_oal();
// handler of `oal`: sound sources on beads (options read left to right); with graphics only
void oal_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
