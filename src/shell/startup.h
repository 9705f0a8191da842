// startup.h — start-up and shut-down of the program.
// initND brings every module into its start-up state, reads the options, opens the windows and then
// runs the GLUT main loop or reads standard input; ExitNodarium is the one orderly way out.
#pragma once

#include <string>

#include "foundation/run_flags.h"
#include "foundation/ui_state.h"

// start-up state set by the options (the flags every module reads are in foundation/run_flags.h)
// open the Command Window ("-nomonitor", "-exhibit" clear it)
extern int use_monitor_window;
// (enable_view_subwindows, allow_cpanel_in_view and main_loop_entered are in foundation/ui_state.h)
// the console font ("-font", at most 31 characters), its folder ("-fpath") and scale
constexpr int font_name_size = 32;
extern char font_name[font_name_size];
extern char* font_path;
extern double fscale;
// the folder to change to after the working-folder rules ("-folder"), or null
extern char* start_folder;
// the command line run once shortly after the main loop starts ("-start"), or null
extern char* startCommand;
// "-keepdir": keep the working folder the program was started in
extern int keep_start_folder;
// the domain name, at most 19 characters
extern char domainname[hostname_size];
// the working folder seen before the window system started, and whether it was anything but "/"
extern char* macOS_start_directory;
extern unsigned char macOS_start_from_command_line;
// the display mode the view window is opened with: double buffering and depth, plus the options' bits
extern unsigned glut_display_mode;

// starts the program and runs it to its end; returns the exit status
int initND(int argc, char** argv);
// the orderly shut-down: links, log file, GUI preferences, panel memo; ends with status 0
[[noreturn]] void ExitNodarium(int);

// ends a start-up that cannot go on (no home folder, versions that do not fit) with status 1;
// closes the log file and writes no preferences
[[noreturn]] void abandon_start_up();

// reads the start options argv[1] .. argv[argc - 1] into the start-up state
void read_command_line_options(int argc, char** argv);

// (mysystem, which runs an outside program, is in platform/outside_program.h)
// (graphics_flush is in graphics/window_records.h)
// allocates the arrays for 20000 beads and 1022 components and runs "colour init"
void allocate_beads_and_components();
