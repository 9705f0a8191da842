// view_scaled.cpp — the listener of the pointer's scaling of the view.
#include "foundation/view_scaled.h"

constinit ViewScaledHook view_scaled_hook = nullptr;

void view_scaled() {
    if (view_scaled_hook) view_scaled_hook();
}
