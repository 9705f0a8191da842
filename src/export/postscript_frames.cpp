// postscript_frames.cpp — the PostScript decorations in their least form: every setting is taken
// without effect and nothing is drawn around the knot.
#include "export/postscript_frames.h"

int ps_background_mask = 1;
int outputTangleHolders = 0;

void set_PostScript_clip_frame(int, char[][260], int) {}
void set_PostScript_fancy_background(char[][260], int) {}
void set_PostScript_tholders(char[][260], int) {}
void init_clip_frames() {}
void reset_backgrounds_and_clip_frames() {
    ps_background_mask = 1;
    outputTangleHolders = 0;
}

void do_ps_clip_frame(FILE*, int) {}
void do_ps_background(FILE*) {}
void do_outputTangleHoldersFill(FILE*) {}
void do_outputTangleHolders(FILE*) {}
void psfile_write_knot_name(FILE*, double, double, double) {}
