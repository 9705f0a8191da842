// knot_moved.h — tells whoever keeps things placed beside the knot (the scenery) that the whole knot was
// translated. The composition root installs the listener; without one nothing else moves.
#pragma once

using KnotTranslatedHook = void (*)(const double v[3]);
extern KnotTranslatedHook knot_translated_hook;

// calls the installed listener with the translation v
void knot_translated(const double v[3]);
