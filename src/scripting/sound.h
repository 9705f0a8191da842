// sound.h — the knot as sound: a periodic waveform written to a sound file (one cycle once round the
// knot), and sound sources that travel with beads.
#pragma once

#include <string>
#include <vector>

// ---- sound sources on beads (OpenAL): looping mono WAV sounds at points or riding on beads ----
// 1 while OpenAL is open
extern int openal_playing;
// moves the sound sources with their beads (the relaxation calls it when it redraws)
void update_soundsource_positions();
// the old OpenAL probe of the developers' `test`: it only says it is not used
void openal_test();

struct SoundSource {
    int playing = 0;
    int flags = 0;      // bit 3 (8): attached to a bead
    int index = 0;      // the bead, or the component
    int kind = 1;       // 1 bead index, 2 first bead of component index, 3 its last bead
    double fade_start = 0, fade_end = 0;
    std::string file;
    float position[3] = {}, velocity[3] = {};
    float pitch = 1, target_gain = 1, gain = -1;
    unsigned source = 0, buffer = 0;
};
// the records (made at the first `oal`), their count (10 .. 256), the current object (-1 the listener)
extern std::vector<SoundSource> soundsource;
extern int maxsources;
extern int oal_current;
extern int oal_flags;
// the samples of a mono 16-bit PCM WAV file and its rate; false after a complaint naming the file
bool qtzLoadWAVFile(const char* name, std::vector<char>* data, int* frequency);
// the gain of a source at time t from its target and fade
double source_gain_at(const SoundSource& s, double t);
// the bead a source rides on
int source_bead(const SoundSource& s);
// the body of `oal`: the words after the command word
void oal(const std::vector<std::string>& words);
// the reset: OpenAL closed while it plays
void initOAL();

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
// the float sample of a channel value, held within the full scale
float sound_float_sample(double value);
// writes seconds of sound of the one-component knot to name (extension added by the format)
void write_sound_file(const char* name, double seconds);
