// utility_commands.h — the shell-like and utility commands: folders, pauses, seeds, dates, `nop` and kin.
// They are registered together by DISPATCH_util.
#pragma once

// handler of `noop`, `nop`: does nothing
void noop(char words[][260], int* ints, double* reals, unsigned char* types, int npar);
// registers the commands of this module
void DISPATCH_util();
