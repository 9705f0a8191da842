// midi.cpp — the MIDI synthesiser.
#include "scripting/midi.h"

int composed = 0;

// Nothing is set up before the synthesiser exists.
void close_MIDI() {}
