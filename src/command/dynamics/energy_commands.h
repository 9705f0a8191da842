// energy_commands.h — the commands that report the knot's energies and shortest distances.
#pragma once

// registers "energy" and "distance,dist"
void DISPATCH_energy();
