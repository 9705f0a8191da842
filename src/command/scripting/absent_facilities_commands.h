// absent_facilities_commands.h — `python` and `leap`: commands of facilities this build does not have.
#pragma once

#include "foundation/registry.h"

// registers "python"
void DISPATCH_python();
// registers "leap"
void DISPATCH_leap();
