// metafont.cpp — the METAFONT letter writer.
#include "export/metafont.h"

// The letter writer comes with the export of letters; until then the crossing marks reach nothing.
void metafont_output_bead(int, int) {}
void metafont_output(int, int) {}
