// midi_notes.cpp — silent notes until the synthesiser is built.
#include "scripting/midi_notes.h"

unsigned char playable = 0;

void play(int) {}
void play_MIDI(int, int) {}
