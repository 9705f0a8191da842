// relaxation_hooks.h — where the modules above the engines join the relaxation. The step keeps its
// fixed order and calls each list at its point; a list runs its hooks in the order the composition
// root (app/modules.cpp) added them. The single hooks below are the requests the runs make of the
// windows above them; until one is installed it does nothing.
#pragma once

#include "foundation/hook_list.h"

// ---- the points of the step

// first in the step, before the constraints of pre_relaxation_constraints (the fly-through)
extern constinit HookList relaxation_step_begins;
// after the step's dirt is set, before the forces (the Lua callback's phase 0)
extern constinit HookList relaxation_before_forces;
// the plug-in forces, in the external force's place in the force table (while external-force is on)
extern constinit HookList relaxation_plugin_forces;
// after the forces and the glued beads, before the move (the magnet, the scenery's own dynamics)
extern constinit HookList relaxation_after_forces;
// after the move and the wall (the scenery's push-back, the Lua callback's phase 1)
extern constinit HookList relaxation_after_move;
// with graphics, at every dstep-th step, after the view window is selected (the frame, the sound)
extern constinit HookList relaxation_frame;
// after the step is counted (the exhibit's interrupt)
extern constinit HookList relaxation_after_step;
// before the first step of a run that returns when done (the control panel, drawn once)
extern constinit HookList relaxation_run_starts;

// ---- requests of the runs

// moves the knot so that its centre of mass is at the origin (while fix-cofm is on)
extern void (*centre_knot_on_mass)();
// draws the view window now through the frame's current drawer
extern void (*draw_frame_now)();
// draws the view window now with the plain frame (bypassing the glow and stereo drawers)
extern void (*draw_everything_now)();
// switches the program mode (the idle callbacks of the view window)
extern void (*set_program_mode)(int mode);
// true when the user asks, by the pointer, to interrupt a long synchronous run
extern bool (*run_interrupt_requested)();
// returns every module to its start-up settings (the reset of `reset all`): the way out of a state the
// step cannot be in
extern void (*reset_everything)();
// the body of `reset` with its option word (keepview, sliders, all, dclean, clean, each by prefix; empty
// for none): the composition root's ordered stages
extern void (*reset_with_option)(const char* option);
