// blocks.h — named coloured boxes placed in the scene, saved with the knot as BLOK sections.
#pragma once

#include <cstdio>

struct Block {
    char* name = nullptr;
    double position[3] = {0, 0, 0};  // the centre of the box
    double colour[3] = {0, 1, 0};
    double size[3] = {1, 1, 1};  // edge lengths along x, y and z
    Block* previous = nullptr;
    Block* next = nullptr;
};

extern Block* firstB;
extern Block* lastB;
// the colour of blocks made by the command, (0, 1, 0) at start
extern double block_colour[3];

// empties the blocks (before every load) and stops drawing them
void blockInit();
// reads a BLOK section (one block) after its tag; 1 on success
int handle_BLOK_section(FILE* f);
// writes one BLOK section per block; 0 when there are none
int save_BLOK_sections(FILE* f);
void save_BLOK_section(FILE* f, const Block* b);

Block* addBlock(const char* name, const double position[3], const double size[3], const double colour[3]);
Block* addBlock(const char* name, const double position[3], const double size[3]);
void addBlock(Block* b);
// the first block of this name, else the complaint and null
Block* blockByName(const char* name);
void blockDelete(const char* name);
void blockRename(const char* name, const char* new_name);
void blockMove(const char* name, const double v[3], bool by);
void blockSize(const char* name, const double v[3], double factor, bool by);
void blockList();

// non-zero while the blocks are shown, and their drawer
extern int drawingBlocks;
void blockDraw(const Block* b);
void drawBlocks();

// colour of the block labels, and the labels drawn at the boxes' corners shifted by offset (model space)
extern unsigned block_label_colour;
void drawBlockLabels(const double offset[3], const double ignored[3]);
