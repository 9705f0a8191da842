// knot_moved.cpp — the listener of the knot's recentring.
#include "foundation/knot_moved.h"

constinit KnotRecentredHook knot_recentred_hook = nullptr;
constinit HookList component_records_moved;

void knot_recentred(const double v[3]) {
    if (knot_recentred_hook) knot_recentred_hook(v);
}
