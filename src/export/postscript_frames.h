// postscript_frames.h — the decorations around the PostScript picture: clip frames, the stroked frame,
// backgrounds, tangle holders and the knot's name. Their settings are taken and kept at their defaults
// for now: no clip, no frame, the knot alone, no holders, no name line.
#pragma once

#include "foundation/word_size.h"

#include <cstdio>

// what the background draws: 1 the knot, 2 fill, 4 even-odd fill, 8 circle, 16 box; 1, the knot alone
extern int ps_background_mask;
// tangle holders are written around the picture (0 or 1)
extern int outputTangleHolders;

// `psoption clip|frame|eoclip SHAPE ...` (option 0 clip, 1 frame, 2 even-odd clip) and
// `psoption fancy ...`, `psoption tholders ...`: words[0] the option word, words[1..npar-1] its values
void set_PostScript_clip_frame(int option, char words[][command_word_size], int npar);
void set_PostScript_fancy_background(char words[][command_word_size], int npar);
void set_PostScript_tholders(char words[][command_word_size], int npar);
// the three clip-frame records, made once at start-up
void init_clip_frames();
// background settings to their defaults, the clip frames emptied
void reset_backgrounds_and_clip_frames();

// the writers: which 0 clip, 1 frame, 2 even-odd clip
void do_ps_clip_frame(FILE* stream, int which);
void do_ps_background(FILE* stream);
void do_outputTangleHoldersFill(FILE* stream);
void do_outputTangleHolders(FILE* stream);
void psfile_write_knot_name(FILE* stream, double llx, double lly, double urx);
