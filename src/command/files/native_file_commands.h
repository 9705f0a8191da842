// native_file_commands.h — a knot file's own command line (its COMM section), run by the language as the
// user's line but confined: secure mode, no writing, and only the words marked safe for a line from outside
// (command/outside_words.cpp). The same gate confines every line from outside (a line from the network).
#pragma once

// non-zero while a knot file's COMM command line (or another line under the gate) runs: no command may
// write or remove a file, start a program, or define what would run later (aliases, timers, Lua hooks)
extern int running_file_command_line;

// refuses (with a complaint naming what) a file write while a knot file's command line runs; true when refused
bool refuse_write_from_file_command(const char* what);
// runs text as a knot file's command line; the reader of native files calls it for each COMM section
void run_knot_file_command_line(const char* text);
// runs text under the gate, named source in its complaints ("a knot file's own command line", "a line from
// the network"); the Lua it runs goes to an interpreter of its own, with a budget, closed with the line
void run_line_under_gate(const char* text, const char* source);
