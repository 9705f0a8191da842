// spline_commands.h — the `spline` command over the B-spline curves (workbench/splines.h).
#pragma once

// registers "spline"
void DISPATCH_spline();
