// worm.h — worms and base-pair triads drawn along the knot.
// Only the triad defaults stand so far.
#pragma once

#include <cstdio>

// no base-pair triads, size 5/17
void bptriad_init();

// base-pair triads counted on the knot; the writer adds TRIA sections while it is above 0 and bp_triad is on
extern int triad_kounter;
// base-pair triads are shown
extern bool bp_triad;
// set when worms exist; the writer then adds WORM sections
extern bool has_worms;
// reads a TRIA section (the triads of the last component); 1 on success
int handle_TRIA_section_ND(FILE* f);
// writes the TRIA section of component c
void save_TRIA_section_ND(FILE* f, int c);
// reads a WORM section; 1 on success
int handle_WORM_section(FILE* f);
// writes the WORM sections
void save_WORM_section(FILE* f);
// flattens the worms before a load
void squish_worms(int a, int b);

// the base-pair triads along the knot (the drawing bit 0x400000)
void draw_triads();
// one segment of a worm: the next of its list and its three angles (radians)
struct WormSegment {
    WormSegment* next = nullptr;
    double theta = 0, phi = 0, tau = 0;
};
// the worm segment whose identifier is id, or null (no worm is made yet, so always null)
WormSegment* worm_find_segment(int id);
// clears the bead arrays and embeds every worm into them (nothing while there are no worms)
void embed_worms();

// the worms (the worms special); they are drawn with the worm tools
void render_worms();
