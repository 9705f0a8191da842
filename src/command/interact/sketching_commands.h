// sketching_commands.h — the `sketch` command over the sketching mode (interact/sketching.h).
#pragma once

#include "foundation/registry.h"

// registers "sketch" and "qq"
void DISPATCH_sketch();
