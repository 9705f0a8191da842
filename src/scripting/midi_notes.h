// midi_notes.h — single notes for the lattice engine's reports, in their least form: no synthesiser
// runs, so nothing is playable and a note is silent.
#pragma once

// 1 while the MIDI graph runs
extern unsigned char playable;
// plays one note (silent while nothing is playable)
void play(int note);
void play_MIDI(int note, int velocity);
