// startup_commands.h — the commands of the start-up module: `exit`, `panic` and their small neighbours.
#pragma once

#include <string>

#include "foundation/registry.h"

// handler of `exit`, `quit`, `stop`: stops the current input; with "force" ends the program
void exit_quit_stop(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the panic message, kept between calls of `panic`
extern std::string panic_message;
// handler of `panic`, `panick`: "-file NAME", "-message WORDS", or WORDS and the fatal exit
void panic(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "exit,quit,stop", "panic,panick", "triptych", "gflush" and "pzoo"
void DISPATCH_initND();
