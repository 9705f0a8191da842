// view_scaled.h — tells whoever mirrors the view's settings elsewhere (the shared-memory twin) that the
// pointer changed the view's scale. The composition root installs the listener; without one nothing happens.
#pragma once

using ViewScaledHook = void (*)();
extern ViewScaledHook view_scaled_hook;

// calls the installed listener: par_vscale was just changed by a drag of the pointer
void view_scaled();
