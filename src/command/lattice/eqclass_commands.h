// eqclass_commands.h — `eqclass`: collecting lattice conformations into classes of canonical NEWS codes.
#pragma once

// registers "eqclass"
void DISPATCH_eqclass();
