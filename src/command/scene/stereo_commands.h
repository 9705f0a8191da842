// stereo_commands.h — `aa` and `anaglyph` over scene/stereo.h.
#pragma once

// registers anaglyph and anag
void DISPATCH_anaglyph();
// registers aa
void DISPATCH_stereo();
