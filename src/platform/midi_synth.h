// midi_synth.h — the software MIDI synthesisers: General MIDI sound font, a peak limiter of ours on the
// mixed output, the sound device (or nothing when there is none) or, with NODARIUM_MIDI_WAV=FILE, a
// 16-bit stereo WAV file written in real time.
#pragma once

// starts count synthesisers (1 .. 3) mixed into one output; false when no synthesiser could be made.
// Without a sound device they run all the same, their output going nowhere.
bool midi_synth_open(int count);
// stops the output and disposes the synthesisers (the WAV file, when one is written, is completed)
void midi_synth_close();
// sends one MIDI channel message (status byte with its channel, two data bytes) to synthesiser k;
// 0 when it was taken, -1 otherwise
int midi_synth_send(int synth, int status, int data1, int data2);

// the peak limiter: holds the stereo frames' peaks below the ceiling, the gain falling at once and
// rising back slowly; state is the gain carried between blocks (1 at the start)
void limit_peaks(float* left, float* right, int frames, float* state);
