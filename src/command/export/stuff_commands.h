// stuff_commands.h — breakup, surface and cmask over render/breakup.h and render/radial.h.
#pragma once

// registers cmask, breakup, surface and surf
void DISPATCH_stuff();
