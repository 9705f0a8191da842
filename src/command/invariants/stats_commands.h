// stats_commands.h — the `stats` command: sphere piercings and the octant census.
#pragma once

// prints the beads at or beyond the radius (0 with npar below 2) by octant and labels each octant in the view
void statsOctant(double radius, int npar);
// registers `stats`
void DISPATCH_stats();
