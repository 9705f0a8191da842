// embedding_commands.h — putting the loaded knot on the cubic lattice (`embed clk`) and `lattice path`.
#pragma once

// embeds the knot of the bead arrays as a lattice staircase path (each component on its own); 1 when done
int clkembed();
// registers "lattice"
void DISPATCH_clkembed();
