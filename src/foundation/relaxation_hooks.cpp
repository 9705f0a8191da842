// relaxation_hooks.cpp — the hook lists of the relaxation and its requests, empty until installed.
#include "foundation/relaxation_hooks.h"

// Storage through which the relaxation reaches the modules above it; constinit makes each list
// ready before any file's dynamic start-up code could add a hook.
constinit HookList relaxation_step_begins;
constinit HookList relaxation_before_forces;
constinit HookList relaxation_plugin_forces;
constinit HookList relaxation_after_forces;
constinit HookList relaxation_after_move;
constinit HookList relaxation_frame;
constinit HookList relaxation_after_step;
constinit HookList relaxation_run_starts;

namespace {
void nothing() {}
void no_mode(int) {}
// False means no request, so without an installed hook the pointer interrupts nothing.
bool no_interrupt() { return false; }
void no_reset(const char*) {}
}  // namespace

// These pointers start at callable defaults, not null, so a caller needs no null test.
void (*centre_knot_on_mass)() = nothing;
void (*draw_frame_now)() = nothing;
void (*draw_everything_now)() = nothing;
void (*set_program_mode)(int) = no_mode;
bool (*run_interrupt_requested)() = no_interrupt;
void (*reset_everything)() = nothing;
void (*reset_with_option)(const char*) = no_reset;
