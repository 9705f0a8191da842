// dna.cpp — the DNA loop workbench.
#include "workbench/dna.h"

int dna_loop_flag = 0;
int dna_loop_type = 0;
int dna_drawmode = 1;

void dna_write_preferences(FILE* stream) {
    if (stream && dna_drawmode != 1) fprintf(stream, "dna draw %d\n", dna_drawmode);
}
