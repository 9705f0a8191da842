// blocks.h — named coloured boxes placed in the scene, saved with the knot as BLOK sections.
// Only what the knot files need stands so far.
#pragma once

#include <cstdio>

// empties the blocks (before every load)
void blockInit();
// reads a BLOK section (one block); 1 on success
int handle_BLOK_section(FILE* f);
// writes one BLOK section per block; none when there are none
void save_BLOK_sections(FILE* f);

// non-zero while the blocks are shown, and their drawer (no block can be made yet)
extern int drawingBlocks;
void drawBlocks();

// colour of the block labels, and the labels written along the screen's x and y axes (in model space)
extern unsigned block_label_colour;
void drawBlockLabels(const double x_axis[3], const double y_axis[3]);
