// custom_colours.h — custom bead and cylinder colours: every bead number has its own bead colour and
// radius and the colour and radius of the cylinder that starts at it, each colour with an opacity.
// While the mode is on (cbc_mode_enabled, foundation/parameters.h) the knot is drawn from these records alone; the
// records travel in the native knot file as its CBC1 section.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/registry.h"

// one bead number's values: the doubles are drawn, the bytes are saved
struct BeadCylRecord {
    double bead_colour[3] = {1, 1, 1};
    double cyl_colour[3] = {1, 1, 1};
    double bead_alpha = 1;
    double cyl_alpha = 1;
    double bead_radius = 0.18;
    double cyl_radius = 0.1;
    uint8_t cyl_rgba[4] = {0, 0, 0, 0};
    uint8_t bead_rgba[4] = {0, 0, 0, 0};
    uint8_t bead_radius_code = 0;  // in steps of cbc_max_radius / 255
    uint8_t cyl_radius_code = 0;
    uint8_t reserved = 0;  // kept from the file, never set by the command
};

// the records, one per bead number; they follow bead numbers, not beads, and are never removed
extern std::vector<BeadCylRecord> beadcyl;
// the radius of code 255; 0.5 at start, read from files, never changed by the command
extern float cbc_max_radius;
// print the converted values when a section is read
extern bool cbc_debug;

// appends new records until there is one for every bead the arrays can hold
void cbcAlloc();
// derives the drawn values of records 0 .. n-1 from their saved bytes
void setValues(int n);
// decodes the bead range of a `cbc` command of count arguments (the option word and the value are
// the first two); 0 after a complaint, else 1 with the range in lo .. hi (empty when lo > hi)
int getminmax(int count, const char* first_word, unsigned char first_type, int first_int, const char* second_word,
              unsigned char second_type, int second_int, int* lo, int* hi);
// the knot drawn from the records: every cylinder with the bead at its start, then the last bead of
// every open component
void customBeadsCylsDraw();
// one cylinder and the bead at its start, in their own colours and radii
void draw_cbc_cylinder(int bead, int component);
// empties the module's list of command strings
void cbcInit();
// the `cbc` command
void cbc_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
