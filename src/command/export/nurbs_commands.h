// nurbs_commands.h — the smooth-surface and path export commands: pdxf, povray, kpath, sdxf, sdl, dxf.
#pragma once

// registers pdxf, povray, kpath, sdxf, sdl and dxf
void DISPATCH_nurbs();
