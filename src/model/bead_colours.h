// bead_colours.h — custom bead and cylinder colours: every bead number has its own bead colour and
// radius and the colour and radius of the cylinder that starts at it, each colour with an opacity.
// While the mode is on (cbc_mode_enabled, foundation/parameters.h) the knot is drawn from these records alone; the
// records travel in the native knot file as its CBC1 section; the `cbc` command is in command/render, the drawing in render/custom_colours.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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
// gives the beads (bead true) or cylinders lo .. hi the colour bytes rgba and their drawn colour
void cbcSetColour(int lo, int hi, bool bead, const int rgba[4]);
// gives them the radius, coded in 255ths of cbc_max_radius, and the radius of that code
void cbcSetRadius(int lo, int hi, bool bead, double radius);
// empties the module's list of command strings
void cbcInit();
// reads a CBC1 section (custom bead and cylinder colours; the stream just after the tag); 1 on success
int handle_CBC1_section(FILE* f);
// writes the CBC1 section of the custom colours
void save_CBC1_section(FILE* f);
