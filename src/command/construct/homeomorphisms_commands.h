// homeomorphisms_commands.h — registers `align`, `fitto`, `skew`, `swirl`, `stretch`, `scale` and `reflect`.
#pragma once

void DISPATCH_homeomorphisms();
