// alexander_commands.h — the `alexander` and `determinant` commands.
#pragma once

// registers `alexander` (`alex`) and `determinant` (`det`)
void DISPATCH_alexander();
