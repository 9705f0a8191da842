// outside_helpers.cpp — starting the outside helper programs.
#include "invariants/outside_helpers.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/run_flags.h"
#include "platform/child_process.h"

// Looks up helper programs and runs them as child processes, refusing whenever the program runs
// securely. Both run functions turn their input and output into a list of stream setups, by file
// name or by descriptor, and pass it to run_joined, which starts the child, waits for it and turns
// its end into one return code.
bool outside_programs_refused() {
    if (!run_securely) return false;
    complain("!running securely: no outside program is started");
    return true;
}

std::string find_on_execute_path(const char* name) {
    FILE* f = nullptr;
    // Both flags are set just before the open: a miss stays silent, and a hit leaves the full path
    // in comment, which is returned.
    open_file_complain_when_file_not_found = 0;
    write_found_file_into_comment = 1;
    if (!open_file(name, "x", &f) || !f) return "";
    fclose(f);
    return comment;
}

namespace {
// runs arguments as a helper, its standard streams joined as streams says
int run_joined(const std::vector<std::string>& arguments, std::vector<StreamSetup> streams, int* signal,
               bool status_line) {
    if (signal) *signal = 0;
    if (arguments.empty() || run_securely) return -1;
    int error[2] = {-1, -1};
    // If the pipe cannot be made, the helper still runs, only without a status line.
    if (status_line && pipe2(error, O_CLOEXEC) == 0) streams.push_back({2, "", 0, error[1]});
    const pid_t child = start_helper(arguments, false, streams);
    // Our copy of the writing end must go, or the reading end would not reach end of file when the
    // helper finishes.
    if (error[1] >= 0) close(error[1]);
    if (child < 0) {
        if (error[0] >= 0) close(error[0]);
        return -1;
    }
    int status = 0;
    const bool ended = wait_for_helper(child, status, {arguments[0].c_str(), error[0]});
    if (error[0] >= 0) close(error[0]);
    // An interrupted helper is told apart here, before status is decoded.
    if (!ended) return helper_stopped;
    if (signal && WIFSIGNALED(status)) *signal = WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

int run_outside_program(const std::vector<std::string>& arguments, const char* in, const char* out, int* signal,
                        bool status_line) {
    std::vector<StreamSetup> streams;
    if (in) streams.push_back({0, in, O_RDONLY});
    if (out) streams.push_back({1, out, O_WRONLY | O_CREAT | O_TRUNC});
    return run_joined(arguments, streams, signal, status_line);
}

int run_outside_program_on(const std::vector<std::string>& arguments, int in, int out, int* signal,
                           bool status_line) {
    std::vector<StreamSetup> streams;
    // Descriptor 0 is a valid input, so only negative values mean inherited.
    if (in >= 0) streams.push_back({0, "", 0, in});
    if (out >= 0) streams.push_back({1, "", 0, out});
    return run_joined(arguments, streams, signal, status_line);
}
