// construct.h — the construction frame: the component appender and the reset of the line settings.
#pragma once

#include <array>
#include <vector>

class Knot;

// the scratch knot of component reaping and cutting; lives for the whole run
extern Knot work_knot;
// set by `spool closed`: spools are appended closed (1, the start value) or open
extern int spooling_enabled;

// turns the n beads already written from number_of_beads on into a new last component
void add_new_component(int nbeads, int closed);
// deletes every open component (after an undo snapshot); "nothing to reap\n" without components
void reap_open_components();
// appends a copy of component c (its whole record, its beads moved by the duplication offsets
// dofx, dofy, dofz) as the new last component; complains about no components or a bad c
void duplicate_component_aux(int c);
// duplicates every component for a prefix of "all", the last for "last", else component c; then
// recolours when automatic colouring is on; count is not used
void duplicate_component(const char* word, int c, int count);
// restores the line settings: step (0, 0, 1), start and end (0, 0, 0), trim 0, 15 to 15 beads
void reset_construction_parameters();
// recolours after components changed without being appended (joins, braids): automatic colouring when
// it is on, else the component colour table
void recolour_components();
// new positions of every bead, built before anything moves
using BeadPositions = std::vector<std::array<double, 3>>;
// the index of the first position that is not finite, or -1
int first_undefined_position(const BeadPositions& positions);
// writes positions into the bead array when every one is finite; otherwise " *** transformation undefined
// at bead %d" and nothing moves
bool commit_positions(const BeadPositions& positions);
// braid options back to their defaults: generator style 'l', open
void reset_braid();
// switches off the inside-sphere and outside-sphere constraints of the `mangle` command
void modify_init();
