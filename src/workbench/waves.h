// waves.h — sound wavefronts: on every drawn frame a ring is emitted from a bead walking along the knot,
// and each ring grows with its age.
#pragma once

struct WaveSettings {
    int nsegments = 102;
    double ring_angle = 90;
    double c = 5.0;
    int skip = 1;
    int start = 0;
    int rotate = 1;
    int blending = 0;
    double rgb[3] = {1.0, 0.5, 0};
    int mode = 0;
    double cmode[4] = {33.33, 1.0, 1.0, 0};
};
extern WaveSettings wave_settings;

// the defaults (the slots stay)
void reset_wavefronts();
// a new zeroed table of n slots (222 when n <= 0); with nwords below 2 prints the count
void allocate_soundwaves(int n, int nwords);
int soundwave_count();
// the number of active slots
int active_soundwaves();
// the slots restart at the next frame
void invalidate_soundwaves();
// one emission at the program-clock time now
void refresh_active_soundwaves(double now);
// the radius of slot i's ring at time now (0 when inactive)
double soundwave_radius(int i, double now);

// the sound waves spreading from the knot (the drawing bit 0x100000)
void draw_soundwaves();
