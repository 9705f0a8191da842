// internal_files.h — in-memory text files: named texts kept for the run and run as scripts.
// Only running one by name and emptying the set stand so far; the store fills with the commands that write into it.
#pragma once

// runs the in-memory text file of that name line by line until a line "exit";
// "!can't find internal file `%s'" when there is none; 1 when it ran, else 0
int executeInt(const char* name);
// removes every in-memory text file
void initInternalFiles();
