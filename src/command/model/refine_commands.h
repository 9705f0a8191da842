// refine_commands.h — the `refine` command over the knot's refinement and resampling.
#pragma once

// registers `refine`
void DISPATCH_refine();
