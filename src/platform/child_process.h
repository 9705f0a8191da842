// child_process.h — outside programs started from an argument vector, never through a shell, and the
// helpers among them: programs this program waits for, which stop on the interrupt. Every program started
// here leads its own process group, and the group ends when this program ends, however it ends (killed
// too): a watcher process of ours kills the groups once it sees us gone.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// one step of joining a helper's standard streams, taken in order in the child: path (opened with flags)
// onto fd, or, with path empty, a copy of descriptor from onto fd
struct StreamSetup {
    int fd;
    std::string path;
    int flags = 0;
    int from = -1;
};
// starts argv[0] (along PATH with search, else as a path) as a helper: it and everything it starts (its
// process group, numbered by its process id) is killed when this program ends, however it ends. Its
// process id, or -1 (errno set) when it could not be started.
pid_t start_helper(const std::vector<std::string>& argv, bool search, const std::vector<StreamSetup>& streams = {});

// seconds a helper giving a status line runs before its status is shown: 3, or NODARIUM_STATUS_SECONDS
// (read once; tests make it small to see the status of a short run)
double helper_status_seconds();
// what wait_for_helper watches besides the child
struct HelperWatch {
    const char* name = "helper";  // the helper's name in the messages
    // the read end of the helper's standard error when its first line there is a status line, else -1:
    // the status is shown once the helper has run helper_status_seconds ("`NAME' is still working:
    // STATUS"), as a notice of its own that no capture takes (output_notice), and every later line goes
    // on to our standard error; an unshown status line too when the helper fails
    int status_fd = -1;
};
// waits for the helper child, asking stop_requested() as it waits; a terminal of which we hold the
// foreground is the helper's while it runs. True, with the child's wait status, when it ended by itself;
// false when it was stopped: its group killed, the child collected and complained about ("!`NAME'
// stopped by the interrupt").
bool wait_for_helper(pid_t child, int& wait_status, const HelperWatch& watch = {});

// starts argv[0] (looked up along PATH) with the arguments as a helper; with wait it waits for it and
// returns the exit status, else it returns 0 at once (the child is collected later by reap_children;
// it still ends with this program).
// -1 when it could not be started or was stopped. In secure mode nothing starts: "!secure mode: no
// outside program is started", -1.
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
