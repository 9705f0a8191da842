// help.h — the help texts (help/NAME.txt along the read path, panel help files, the help section of a
// Lua script) and the help window that shows them, scrolled by dragging, closed by its button.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/registry.h"

// the help window passes special keys on to the Command Window
extern bool help_handoff_special_key;
// the help window shows the "What's New" text (F1 then stops showing it at start-up)
extern bool help_show_whatsnew_F1;
// the help file of the current control panel (at most 31 characters)
extern char help_filename[32];
// the newness level the "What's New" text stands at
extern int newness_level;
// pitch of the help text's lines in pixels
constexpr double help_line_pitch = 17.31;

// the lines of a help file that are shown: comment blocks hidden, a Lua file's BEGIN HELP .. END HELP
// section only, every line cut at its first control character
std::vector<std::string> help_lines(FILE* fp, bool lua);
// the help window's size for a text of that many lines and pixel width
void help_window_size(int lines, int width, int label_width, int screen_width, int screen_height, int* w, int* h);
// reads a help text and shows it (without graphics: prints it); 0 when the file cannot be opened
int read_help_file(const char* name);
// (re)opens the help window for a text of that many lines and that pixel width
void start_providing_help(int lines, int width);
// closes the help window; frees the text
void stop_providing_help();
void delete_help();
// the shown lines (for the window and for tests)
const std::vector<std::string>& help_text();
// the help window's scroll offset after a drag from press_y to y
double help_scroll_after_drag(double press_y, double y, double offset_at_press);
// the control panel's help button
void provide_help();
// shows help/NAME.txt, else the command's entry of the help file (what "NAME ?" shows), or the notice that
// there is none
void provide_help_on_function(const char* name);
// help_filename = name
void record_help_file(const char* name);
// draws a text in the help font at a raster position
void drawHelpText(double x, double y, double z, const char* text);

// handler of `help`
void help_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "help"
void DISPATCH_help();
