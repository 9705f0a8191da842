// startup.h — start-up of the program.
// initND brings every module into its start-up state, reads the options, opens the windows and then
// runs the GLUT main loop or reads standard input. What the options leave is in shell/start_state.h;
// the ways out (ExitNodarium, abandon_start_up) are in foundation/way_out.h.
#pragma once

#include "foundation/way_out.h"
#include "shell/start_state.h"

// starts the program and runs it to its end; returns the exit status
int initND(int argc, char** argv);

// reads the start options argv[1] .. argv[argc - 1] into the start-up state
void read_command_line_options(int argc, char** argv);

// (mysystem, which runs an outside program, is in platform/outside_program.h)
// (graphics_flush is in graphics/window_records.h)
// the steps of the orderly way out (foundation/way_out.h), in their order: demo record, shared memory,
// MIDI, OSC, the log file, the GUI preferences, the panel memo and the display
void close_everything();

// allocates the arrays for 20000 beads and 1022 components and runs "colour init"
void allocate_beads_and_components();
