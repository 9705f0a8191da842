// internal_knots_commands.h — the `undo` command over the in-memory knot store.
#pragma once

// registers `undo`
void DISPATCH_internal_knots();
