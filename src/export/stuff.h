// stuff.h — the export module's own commands.
#pragma once

// registers cmask, breakup, surface and surf
void DISPATCH_stuff();
