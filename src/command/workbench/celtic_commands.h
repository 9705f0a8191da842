// celtic_commands.h — the `celtic` command over the Celtic knot designer (workbench/celtic*.h).
#pragma once

// the sub-command with its first two argument words, the integers and reals of the arguments, the type
// code of the first argument and the argument count (the sub-command word included)
void celtic_command(const char* option, const char* w1, const char* w2, const int* ints, const double* reals,
                    unsigned char type1, int nargs);

// registers "celtic,celt,kelt,keltic,keltik" and fills in the sketch mode's services
void DISPATCH_celtic();
