// speech.h — spoken messages through the system speech program (the `say` command).
#pragma once

#include "foundation/registry.h"

// speaks the words when speech is switched on; does nothing otherwise
void speak_words(const char* words);

// handler of `say`: "-bg", "-on", "-off", "-voice NAME" set the speech options; other words are spoken
void say(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "say" (and, with the MIDI module, "play")
void DISPATCH_play();
