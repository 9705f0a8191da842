// startup.h — start-up and shut-down of the program.
// initND brings every module into its start-up state, reads the options and runs the input.
#pragma once

#include "foundation/registry.h"
#include "foundation/run_flags.h"

// starts the program and runs it to its end; returns the exit status
int initND(int argc, char** argv);
// the orderly shut-down: closes the log file, writes the GUI preferences and ends with status 0
[[noreturn]] void ExitNodarium(int);

// ends a start-up that cannot go on (no home folder, versions that do not fit) with status 1;
// closes the log file and writes no preferences
[[noreturn]] void abandon_start_up();

// handler of `exit`, `quit`, `stop`: stops the current input; with "force" ends the program
void exit_quit_stop(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `panic`, `panick`: "-file NAME", "-message WORDS", or WORDS and the fatal exit
void panic(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "exit,quit,stop", "panic,panick", "gflush" and "pzoo"
void DISPATCH_initND();
