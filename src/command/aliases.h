// aliases.h — aliases: user-defined command words that stand for command lines with numbered placeholders.
// They are looked up before the command registry, for every command.
#pragma once

// lookUp true: the look-up of execute, true only when the command word was an alias and has been run;
// lookUp false: the body of the `alias` command
bool alias(bool lookUp, char words[][260], int* ints, double* reals, unsigned char* types, int npar);
