// triad_commands.h — `bptriad` (also `dna`): base-pair triads and base sequences (workbench/worm.h).
#pragma once

#include <string>
#include <vector>

// the argument vector that sings the sequence of component c: the speech program, "-v", its voice, then
// at most 108 upper-case letters joined by blanks; empty when there is nothing to sing
std::vector<std::string> bptriad_sing_arguments(int c);

// registers "dna,bptriad" (called by DISPATCH_worm)
void DISPATCH_triads();
