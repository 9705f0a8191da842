// speech_commands.h — the `say` command over spoken messages (scripting/speech.h).
#pragma once

#include "foundation/registry.h"

// registers "say" (and, with the MIDI module, "play")
void DISPATCH_play();
// handler of `say`: "-bg", "-on", "-off", "-voice NAME" set the speech options; other words are spoken
void say(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
