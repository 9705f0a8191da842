// stuff_commands.h — breakup, surface and cmask over render/breakup.h and render/radial.h.
#pragma once

// registers cmask, psdl, breakup, stlout, surface, surf, jvxout, vertex, objout and lobjout
void DISPATCH_stuff();
