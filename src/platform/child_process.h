// child_process.h — outside programs started from an argument vector, never through a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// starts argv[0] (looked up along PATH) with the arguments; with wait it waits and returns the exit
// status, else it returns 0 at once (the child is collected later by reap_children). -1 when it could
// not be started. In secure mode nothing starts: "!secure mode: no outside program is started", -1.
int run_program(const std::vector<std::string>& argv, bool wait);
// as run_program with wait, but says nothing when the program cannot be started or in secure mode (the
// caller reports it) and flushes our output first, so that the child's lines come after ours: the exit
// status, -1 when it could not be run or did not exit normally
int run_program_quietly(const std::vector<std::string>& argv);
// as run_program without waiting, the child's standard output the read end *out_fd (non-blocking is
// the caller's choice); the child's process id, or -1
pid_t start_program_with_output(const std::vector<std::string>& argv, int* out_fd);
// collects the background children that have ended
void reap_children();
