// particles_commands.h — the `particles` command (workbench/particles.h).
#pragma once

// registers "particles"
void DISPATCH_particles();
