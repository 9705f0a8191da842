// dna.cpp — the DNA loop workbench.
#include "workbench/dna.h"
#include "foundation/binary_fields.h"

int dna_loop_flag = 0;
int dna_loop_type = 0;
int dna_drawmode = 1;

void dna_write_preferences(FILE* stream) {
    if (stream && dna_drawmode != 1) fprintf(stream, "dna draw %d\n", dna_drawmode);
}

int atgc_kounter = 0;
bool atgc = false;

// The loop and sequence readers come with the DNA workbench; until then their sections are stepped over.
int handle_DNAL_section(FILE* f) { return skip_section_payload(f, "DNAL"); }
int handle_ATGC_section_ND(FILE* f) { return skip_section_payload(f, "ATGC"); }
// No loop or sequence is kept to write yet.
void save_DNAL_section(FILE*) {}
void save_ATGC_section_ND(FILE*, int) {}

void draw_dna_pre() {}

// No loop can be built yet, so there is no overlay.
void draw_dna_post() {}

void add_dna_loop_search_panel_objects() {
    static bool built = false;
    if (built) return;
    built = true;
}

void add_dna_loop_display_panel_objects() {
    static bool built = false;
    if (built) return;
    built = true;
}
