// tangle_calc.h — the tangle calculator: single characters in postfix order, one operation each, on the
// stack of tangles (tangles/tangle_model.h); "23#" pushes the integral tangles 2 and 3 and adds them.
// Expressions left with tangles on the stack close the top one into the knot.
#pragma once

#include <string>

// the scale and translation of the tangle views, moved by the trackball in the solver's mode
extern double tangcalc_scale, tangcalc_xtrans, tangcalc_ytrans;

// set when an expression starts; cleared by every character that turns tangles into components and by ','
extern int tangle_pending;
// set by '`': the next command that lacks tangles duplicates the top one
extern int tangle_duplicate_missing;

// runs one character; true on success
bool execute_tc_command(char c);
// runs every character with console output silenced; results ignored
void execute_tc_command_string(const char* s);
// the expression runner: clears the metadata, runs the characters until one fails, then closes the top
// tangle when one is pending and the calculator is not interactive; whether every character ran
bool construct_tangle(const char* text, int flag);
// the rational tangle p/q pushed for the solver, silenced; nothing is closed; false after a complaint
bool construct_rational_tangle(long long p, long long q);
// the failure of a command that lacks tangles (at_least: a minimum rather than an exact count)
void wrong_number_of_tangles(char c, bool at_least, int n);
// '?': one of 0, i, 1 and the mirror of 1, with equal chances
void construct_random_0_i_1_1M_tangle();
// 'o': the circle operation on the stack
void tangle_circle_operation();
// the stack as "id (n beads) --> ... NULL" and its two ends
void blurt_tangle_info();

// the settings stack of `tangle push` and `tangle pop`: padding and the six tangle parameters;
// pop is false on an empty stack
void push_tangle_settings();
bool pop_tangle_settings();
// the parentheses reader starts afresh (tests)
void reset_tangle_fraction_reader();
