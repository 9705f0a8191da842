// exhibit_commands.h — `exhibit` (the show's interrupt and restart actions, its test script, full
// screen), the `abcd` cursor probe and the `trivalent` stub.
#pragma once

// the `exhibit` options: OPTION, its first argument as text and integer, the next two as reals, and
// the count of arguments the command had
void set_exhibit_option(const char* option, const char* word2, int int2, double real3, double real4, int npar);

// registers "abcd" and "exhibit"
void DISPATCH_exhibit();
// registers "triv,trivalent"
void DISPATCH_trivalent();
