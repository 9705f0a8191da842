// filament_harness_commands.h — the `copy`, `ijoin` and `iquery` commands over the work knot.
#pragma once

// registers `copy`, `ijoin` and `iquery`
void DISPATCH_FilamentOps();
