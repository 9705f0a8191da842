// lighting_commands.h — the `light` and `glop` commands over render/lighting.h.
#pragma once

// registers light and glop
void DISPATCH_lighting();
