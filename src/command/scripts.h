// scripts.h — script files: command lines read from a file and run line by line.
// A script stops at its end or at a command that stops the input; an outer script goes on.
#pragma once

// reads and runs the script file; 0 when it cannot be opened (after the complaint), else 1
int read_input_from_file(const char* name);
