// specials_commands.h — the specials' commands: `show`, `special`, `3dop`, `sphere`, `grid`, `clipplane`,
// `string`, `nstring`, `backdrop`, and the shared-memory command `shm` registered with them.
#pragma once

#include "foundation/registry.h"

// the usage text of `show` alone
extern const char* const show_usage_text;

void DISPATCH_specials();
