// scenery_commands.h — the `scenery` command over the scenery list (workbench/scenery.h).
#pragma once

#include "foundation/registry.h"

// registers "scenery,scen,scene"
void DISPATCH_scenery();
