// sound.h — the knot as sound: a periodic waveform written to a sound file (one cycle once round the
// knot), and sound sources that travel with beads.
#pragma once

#include <string>

// 1 while sound sources play
extern int openal_playing;
// moves the sound sources with their beads
void update_soundsource_positions();

// ---- the waveform files ----
// samples per second (fixed)
extern int sound_sample_rate;
// the pitch a cycle aims at, Hz (20 .. 8000)
extern double sound_base_frequency;
// the largest file written, megabytes of 1,000,000 bytes
extern double sound_max_megabytes;
// 3: 16-bit stereo ".au"; 6: 32-bit float stereo ".au"; 8: 16-bit mono ".wav"
extern int sound_format;
// set for format 6 only
extern int sound_float;
// the command line run between cycles (empty: none) and its period in cycles
extern std::string sound_cycle_command;
extern int sound_cycle_period;

// the two channel values at knot parameter t (bead index plus fraction) without graphics: a tenth of
// the point's x and y
void get_sound_xy_nongraphics(double* x, double* y, double t);
// the same with graphics: the point's window position, the window's edges at -1 and +1
void get_sound_xy_graphics(double* x, double* y, double t);
// a channel value as a 16-bit sample: times 32766, rounded, held within +-32767
int sound_short_sample(double value);
// writes seconds of sound of the one-component knot to name (extension added by the format)
void write_sound_file(const char* name, double seconds);
