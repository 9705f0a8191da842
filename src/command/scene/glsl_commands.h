// glsl_commands.h — `glsl`, `orb` and `orbit`; all three do nothing without graphics.
#pragma once

// registers orbit, orb and glsl
void DISPATCH_glsl();
