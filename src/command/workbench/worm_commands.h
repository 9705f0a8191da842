// worm_commands.h — `worm`: random worms, worms from the knot, their distributions and angles
// (workbench/worm.h).
#pragma once

// registers "worm" and "dna,bptriad" (triad_commands.cpp)
void DISPATCH_worm();
