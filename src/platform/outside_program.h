// outside_program.h — running an outside program from the words of a command line.
#pragma once

// runs an outside program from the words of command, never through a shell: words are split at blanks
// (double or single quotes keep a word together), and "<", ">", ">>", "2>" and "2>&1" redirect. Returns
// its exit status, -1 when it could not be run (with "!system() returned error code") and -1 at once,
// running nothing, in secure mode.
int mysystem(const char* command);
