// radial.h — the radial function (a small stack program in reverse Polish order that gives the smooth
// tube its radius ring by ring), the per-bead surface colours that go with it, the `surface` command
// and the colour write mask of `cmask`.
#pragma once

#include "foundation/registry.h"

// one operation of the program: run as function(operand); a number's operand is its own value, a
// named value's the live variable
struct RadOp {
    RadOp* next = nullptr;
    void (*function)(double*) = nullptr;
    double* operand = nullptr;
    double value = 0;
};
// the program in the order given (null when there is none)
extern RadOp* first_radop;
extern RadOp* last_radop;

// bytes of the stack: a program that passed the checks never needs more
constexpr int radstack_size = 16;
extern double radstack[radstack_size];
// the index of the top entry, -1 empty; while parsing, the depth the stack will have when it runs
extern int radstack_index;
// 0 the radius from par_sradius and the radius wave, 1 from the radial function
extern int variable_radius_mode;
// par_vcyl_n as a double, refreshed before each run
extern double real_vcn;
// per-bead colours, 3 doubles each, a red part of -1 unset; empty until first used
extern double* surface_colours;
// the number of beads the colour table was made for
extern int surface_colours_size;

// appends the operation of one token; 1, or 0 after an error (the whole program is then discarded)
int set_rfunc(const char* token);
// appends one operation (a null operand means the operation's own value); reports the overflow
void add_rfunc(void (*function)(double*), double* operand, double value);
// discards the program and empties the stack
void rfunc_init();
// runs the program from an empty stack; the bottom entry is the radius
double run_radial_function();
// the radius of the next ring by the radial function, and the colour of the bead being drawn
// when it is set (only while variable_radius_mode is 1)
double radial_radius_and_colour();

// the body of `surface`: radfunction TOKENS, init, colour BEAD SPEC ... | colour init
void set_surface_properties(char words[][command_word_size], int* ints, int npar);
// the body of `cmask`: the four channel flags from the integer values
void set_colour_mask(const int* ints, int npar);
