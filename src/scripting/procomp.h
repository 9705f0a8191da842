// procomp.h — a simulator of an eight-channel biofeedback device mapped onto the twisting angle, the
// cylinder radius and the start of the hue ramp. Channels A and B follow the cursor position, C to H
// are silent.
#pragma once

// set while the simulator is enabled: the frame maps the channels at its start
extern int query_procomp;
// when non-zero, `reset` disables the simulator
extern int procomp_reset_disables;
// per channel A..H: factor, offset, and the mapped value of the last frame
extern double procomp_factor[8], procomp_offset[8], procomp_mapped[8];
// the channel mapped onto each parameter, -1 for none
extern int procomp_cyl_channel, procomp_twist_channel, procomp_hstart_channel;
// the ranges of the cylinder radius and the hue start
extern double procomp_cylmin, procomp_cylmax, procomp_hstamin, procomp_hstamax;
// the divisors of channels A and B (the screen's size less one once `PCmap` ran; -1 before)
extern double procomp_divisor_a, procomp_divisor_b;

// the raw channels
double getChannelA();
double getChannelB();
double getChannelC();
double getChannelD();
double getChannelE();
double getChannelF();
double getChannelG();
double getChannelH();
// clears the biofeedback query flag when the reset-disable flag is set
void reset_procomp();
// maps the channels onto the twist, the tube radius and the starting hue, at the start of a frame
void set_parameters_ProComp();
// `PCmap`: the channel word (its letter a-h/A-H, else its number 0-7), then OPTION FACTOR OFFSET
void map_ProComp_channel(int count, const char* channel_word, int channel_number, const char* option, double factor,
                         double offset);
// `PCcom`: "enable" [FLAG], "disable", "channels" C1 C2 C3 C4; then the raw channels and the status
void ProComp_command(const char* option, const char* c1, const char* c2, const char* c3, const char* c4, int value,
                     int count);
// prints whether the simulator is enabled and how to disable it (also the panel button's callback)
void blurt_it_procomp(int);
// builds the panel when needed and points its four slots at the channels of the four letters
void select_procomp_channels(const char* c1, const char* c2, const char* c3, const char* c4);
// points panel slot at the channel of the letter; false for a letter outside a-h
bool select_procomp_channels_aux(char letter, int slot);
