// start_state.cpp — the start options' state, before any option is read.
#include "shell/start_state.h"

#include "graphics/graphics.h"

int use_monitor_window = 1;
char font_name[font_name_size] = "";
char* font_path = nullptr;
double fscale = 1.0;
char* start_folder = nullptr;
char* startCommand = nullptr;
int keep_start_folder = 0;
char domainname[hostname_size] = "";
char* macOS_start_directory = nullptr;
unsigned char macOS_start_from_command_line = 0;
unsigned glut_display_mode = display_mode_double | display_mode_depth;
