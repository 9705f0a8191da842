// worm.cpp — worms and triads.
#include "workbench/worm.h"
#include "foundation/binary_fields.h"

// The triads are not built yet.
void bptriad_init() {}

int triad_kounter = 0;
bool bp_triad = false;
bool has_worms = false;

// The triad and worm readers come with the worm workbench; until then their sections are stepped over.
int handle_TRIA_section_ND(FILE* f) { return skip_section_payload(f, "TRIA"); }
int handle_WORM_section(FILE* f) { return skip_section_payload(f, "WORM"); }
// No triads or worms are kept to write yet.
void save_TRIA_section_ND(FILE*, int) {}
void save_WORM_section(FILE*) {}
// No worm exists yet, so there is nothing to flatten.
void squish_worms(int, int) {}

// No triads exist yet, so there is nothing to draw.
void draw_triads() {}

WormSegment* worm_find_segment(int) { return nullptr; }

// no worm can be made yet, so there is nothing to embed
void embed_worms() {}

// The worms are drawn with the worm tools, which are not built yet.
void render_worms() {}
