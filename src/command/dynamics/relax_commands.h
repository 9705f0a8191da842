// relax_commands.h — the commands that run the relaxation and set the reciprocal masses.
#pragma once

// registers "go", "ago", "rmsgo", "safe", "snaff", "bswap", "fmax" and "rmass,mass,r-mass"
void DISPATCH_relax();
