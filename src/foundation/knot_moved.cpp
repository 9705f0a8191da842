// knot_moved.cpp — the listener of whole-knot translations.
#include "foundation/knot_moved.h"

constinit KnotTranslatedHook knot_translated_hook = nullptr;

void knot_translated(const double v[3]) {
    if (knot_translated_hook) knot_translated_hook(v);
}
