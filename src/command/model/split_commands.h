// split_commands.h — the `split`, `rsplit` and `pairs` commands.
#pragma once

// registers `split`, `rsplit` and `pairs`
void DISPATCH_split();
