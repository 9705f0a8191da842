// outside_helpers.cpp — starting the outside helper programs.
#include "invariants/outside_helpers.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/run_flags.h"

extern char** environ;

bool outside_programs_refused() {
    if (!run_securely) return false;
    complain("!running securely: no outside program is started");
    return true;
}

std::string find_on_execute_path(const char* name) {
    FILE* f = nullptr;
    open_file_complain_when_file_not_found = 0;
    write_found_file_into_comment = 1;
    if (!open_file(name, "x", &f) || !f) return "";
    fclose(f);
    return comment;
}

int run_outside_program(const std::vector<std::string>& arguments, const char* in, const char* out, int* signal) {
    if (signal) *signal = 0;
    if (arguments.empty() || run_securely) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in) posix_spawn_file_actions_addopen(&actions, 0, in, O_RDONLY, 0);
    if (out) posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    fflush(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (signal && WIFSIGNALED(status)) *signal = WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
