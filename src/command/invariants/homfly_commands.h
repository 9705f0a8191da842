// homfly_commands.h — the `homfly` command: the HOMFLY polynomial by the Lua scripts or the legacy road.
#pragma once

// registers `homfly` (`flypmoth`, `homfly-pt`, `homflypt`)
void DISPATCH_homfly();
