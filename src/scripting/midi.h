// midi.h — notes through the MIDI synthesiser.
// Only the set-up flag the control commands read stands so far.
#pragma once

// 1 once the synthesiser has been set up
extern int composed;

// stops and disposes the synthesiser (the shut-down calls it)
void close_MIDI();
