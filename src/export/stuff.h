// stuff.h — the export module's own commands.
#pragma once

// registers breakup
void DISPATCH_stuff();
