// start_state.h — what the start options leave for the windows and commands to read: the Command
// Window's use and font, the folders and the start line, the working folder seen before the windows,
// and the view window's display mode. The composition root's start-up (app/startup.cpp) sets them.
#pragma once

#include "foundation/run_flags.h"
#include "foundation/ui_state.h"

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
