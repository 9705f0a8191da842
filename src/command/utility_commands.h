// utility_commands.h — the shell-like and utility commands: folders, pauses, seeds, dates, `util`,
// `explode`, `tempfile`, `which`, and small routines beside them (clock, anger, boxes, interpolation).
#pragma once

#include "foundation/registry.h"

#include <string>
#include <vector>

// the folders `pushd` saved, the most recent at the back; empty at start
extern std::vector<std::string> directory_stack;

// handler of `pwd`, `cwd`: prints the working folder
void pwd_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `cd`: makes its folder the working folder
void cd_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `pushd`: saves the working folder on the stack and enters the given one
void pushd_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `popd`: returns to the folder on top of the stack
void popd_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `noop`, `nop`: does nothing
void noop(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `nap`, `pause`: waits a number of seconds while graphics run
void nap_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `date`: the current date and time, local or UTC, in a strftime format
void date_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `util`: the options UTC, sbd, ftime and last
void util_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `explode`: prints the chunks of a delimited text
void explode_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `tempfile`: prints a fresh scratch name, or removes this run's scratch files of a prefix
void tempfile_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `which`: the full path under which a file is found for reading
void which_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// the start of every scratch name of this run ("folder/ND", process id, host); "" without a scratch folder
std::string scratch_stem();

// t = the program clock, seconds since start-up
void get_time(double* t);
// waits the seconds while graphics run (returns at once without them)
void nap_time(double seconds);
// nap_time for a decoded argument: only for exactly one argument that is not a word
void nap_time_new(double seconds, unsigned char type, double real, const char* word, int npar);
// (become_angrier, for keys typed into the view window, is in interact/manipulation.h)
// coordinate i (0 x, 1 y, 2 z) of the largest corner of all beads' box for letter 'x', else of the smallest
double knot_bbox(int i, char letter);
// 1 when there are exactly two components with the same bounding box (within 1e-5), else 0
int check_if_2SAP();
// out = the point at bead parameter t, between bead floor(t) and the bead after it; 0 with
// "!bad bead number of %d" left in `comment` when floor(t) is no bead
int get_bead_location(double out[3], double t);
// developer diagnostic: draws the ray of "rays.dat" in the frame read from "rtriad.k"
void test_rays();

// registers the commands of this module (and `until`, `if`, `rmsd`, whose handlers live elsewhere)
void DISPATCH_util();
