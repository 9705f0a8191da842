// construct_commands.h — the table of the construction commands.
#pragma once

#include "foundation/registry.h"

// registers the construction commands
void DISPATCH_construct();
// registers `cable`, `companion` and `double`
void DISPATCH_old_construct();
