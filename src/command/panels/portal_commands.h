// portal_commands.h — the `portal` command over the portals (panels/portals.h).
#pragma once

#include "foundation/registry.h"

// registers `portal`
void DISPATCH_Portal();
