// knot_projection.h — turning the knot's coordinates so a chosen direction becomes the z axis, and
// showing a list of knots or command lines one after another; their commands `project` and `blink`
// are in command/render.
#pragma once

#include <string>
#include <vector>

// a blink timer function is armed
extern bool blinking;
// entries in use, capacity, the entry shown next, the 1-based entry after which blinking stops (0 none)
extern int blinker_count, max_blinkers, blink_current, blink_stop_index;
// the entries, "load NAME" for a plain name; max_blinkers empty ones once make_blinkers has run
extern std::vector<std::string> blinkers;
// seconds between two entries
extern double blink_interval;
// 0 up, 1 down, 2 up and down; the current direction (true downwards)
extern int blink_mode;
extern bool blink_going_down;

// turns components c1 .. c2 so that the unit direction w becomes their z axis (after a random turn about
// w when asked), keeping an undo snapshot
void project_along_direction(const double w[3], int c1, int c2, bool random_turn);
// carries the knot's x, y and z axes onto u, v and u x v (frame row or six numbers)
void project_to_triad(double* numbers, int* ints, int n);
// projects along the best of n (at least 10) random directions: sign 1 fewest crossings, -1 most
void projectBeads_minMaxXings(int n, int, int sign);
// prints bead i's window coordinates; with one 0 every bead's
void project_bead(int i);
void project_beads(int i, int one);

// starts or stops the blink timer
void blink(bool on);
// the full reset
void blink();
// appends one entry: a plain name becomes "load NAME"
void blink(const char* entry);
// runs the entry shown next and moves on in the blink direction
void blink_step();
// makes the max_blinkers empty entries, once
void make_blinkers();
