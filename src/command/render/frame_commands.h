// frame_commands.h — the commands of the frame (render/frame.h, render/frame_options.h).
#pragma once

// registers dfunc, clrfun, sbuffer, dbuffer, disp, nonprop, background, parsave, parrestore, head, arrow, tess
void DISPATCH_draw();
// registers fog, ar and bssdl
void DISPATCH_extras();
