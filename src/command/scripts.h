// scripts.h — script files run line by line through the decoder, the `read`, `echo` and `record`
// commands, and the record file that copies all console output.
#pragma once

#include "foundation/registry.h"

// the name, as passed, of the last script file read_input_from_file opened; null before the first
extern char* last_script_file_read;
// read_from_file, 1 while a script is being read, is a run flag (foundation/run_flags.h)
// reading_not_interrupted, cleared by a mild interrupt, is a run flag too (foundation/run_flags.h)
// the name of the current or last record file; null before the first
extern char* record_file_name;
// scripts being read inside one another right now
extern int script_depth;

// deepest nesting of scripts read from scripts (a script that reads itself stops here)
constexpr int max_script_depth = 64;
// longest piece of a script line decoded at once; a longer text line arrives in several pieces
constexpr int script_line_length = 279;

// Decodes one script line (at most 547 characters) the way the script reader always has, in pieces of
// script_line_length characters; false when a piece asked to stop reading
bool decode_script_line(const char* line);

// Enters one more level of script reading; past max_script_depth complains and returns false, and
// the caller reads nothing. Every true result is paired with leave_script.
bool enter_script(const char* name);
// leaves the level entered by enter_script
void leave_script();

// Runs a script by name: "x.lua" through `lua run`, ":name" an in-memory text file, "&" the resource
// folder's nodariumrc.nds, "&name" a file of the preferences folder, anything else a file along the
// read path. 0 when a plain script file cannot be opened (after the complaint), else 1.
int read_input_from_file(const char* name);
// prints the text with its control characters made visible ("!!NL", "!!CR", "!!XX"), then a line end
void echo_input_line(const char* text);
// body of `echo`: the arguments words[1..npar] joined by blanks ("-n" first: no line end)
void echo(char words[][command_word_size], int npar);
// body of `record`: closes any record file; with a name opens a new one; with a name and a command
// line records only that line's output
void record_info(const char* name, const char* line, int npar);
// opens the record file NAME.txt, or NAME-1.txt, NAME-2.txt, … whichever does not exist yet
void record_info(const char* name);

// handler of `read`: NAME; NAME "silent"; or NAME and words for the script's "% PARAM " names
void read(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `echo`
void echo(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `record`
void record_info(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "read", "echo" and "record"
void DISPATCH_scripts();

// the reset: script reading is not interrupted
void reset_script_reading();
