// dla_commands.h — `dla`: the aggregation's seeds, walkers, settings and runs (workbench/dla.h).
#pragma once

// registers "dla"
void DISPATCH_dla();
