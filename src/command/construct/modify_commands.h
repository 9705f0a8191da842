// modify_commands.h — registers the bead-level modifications (`addbead`, `bend`, `mangle`, `jitter`, ...).
#pragma once

void DISPATCH_modify();
