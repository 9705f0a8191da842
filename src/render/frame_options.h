// frame_options.h — the frame's options that its commands (command/render/frame_commands.h) set:
// clearing at a transformation, forced frames and their rate, the parameter snapshot, the timed head
// display, and fog.
#pragma once

// copied into clear_once by the trackball at every drag step
extern int clear_once_when_transformation;
// the frame-rate record of `disp`: 30 intervals and the write index
extern double comp_deltaT[30];
extern int index_deltaT;

// `disp`: a forced frame, "query", "celtic", "aug6", "limit" x, "refresh" n
void set_display_option(const char* word, int n, double x, int npar);
// 0 takes the parameter snapshot, 1 restores it
void save_restore_parameters(int which);
// `fog`: no arguments prints the settings; "on", "off", "mode", "range", "density", "start", "end", "colour"
void set_fog(const char* word1, const char* word2, double a, double b, double c, double d, int npar);
// the bead count the timed head display reaches, its period and start
extern double draw_head_beads, draw_head_period, draw_head_start;
