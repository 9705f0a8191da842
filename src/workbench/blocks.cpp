// blocks.cpp — scene blocks.
#include "workbench/blocks.h"

#include "foundation/binary_fields.h"

// No block can be made yet, so there is nothing to empty or write.
void blockInit() {}
void save_BLOK_sections(FILE*) {}
// The block reader comes with the `block` command; until then a file's section is stepped over.
int handle_BLOK_section(FILE* f) { return skip_section_payload(f, "BLOK"); }

int drawingBlocks = 0;

void drawBlocks() {}

unsigned block_label_colour = 0xffffffffu;

// No block can be made yet, so none has a label.
void drawBlockLabels(const double*, const double*) {}
