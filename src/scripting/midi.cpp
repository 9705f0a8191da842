// midi.cpp — the MIDI synthesiser.
#include "scripting/midi.h"

int composed = 0;
