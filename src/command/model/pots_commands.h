// pots_commands.h — the `pot` command over the end-point pots.
#pragma once

// registers `pot`
void DISPATCH_pots();
