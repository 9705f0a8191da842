// speech_commands.h — `say` (spoken messages, scripting/speech.h) and `play` (MIDI notes and the
// knot's melodies, scripting/midi.h).
#pragma once

#include "foundation/registry.h"

// registers "say" and "play"
void DISPATCH_play();
// handler of `say`: "-on", "-off", "-voice NAME", "-bg", "-test", "-ubo" set the speech options; while
// speech is on other words are joined with blanks (underscores and backquotes becoming blanks) and spoken
void say(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `play`: "init", "close", "toggle", "test", "ubo", "xing", "success", "wiki", "p", "code",
// "volume", "along", "load", "bead", or a note by number or name with an optional velocity
void play(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
