// windows_commands.h — the window commands over the windows (shell/windows.h).
#pragma once

#include "foundation/registry.h"

// registers the window commands
void DISPATCH_window();
