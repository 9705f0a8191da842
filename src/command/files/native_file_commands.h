// native_file_commands.h — a knot file's own command line (its COMM section), run by the language as the
// user's line but confined: secure mode, and the commands that write files or end the program refused.
#pragma once

// non-zero while a knot file's COMM command line runs: no command may write or remove a file
extern int running_file_command_line;

// refuses (with a complaint naming what) a file write while a knot file's command line runs; true when refused
bool refuse_write_from_file_command(const char* what);
// runs text as a knot file's command line; the reader of native files calls it for each COMM section
void run_knot_file_command_line(const char* text);
