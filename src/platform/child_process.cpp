// child_process.cpp — outside programs from argument vectors.
#include "platform/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/run_flags.h"

extern char** environ;

namespace {

// the children started without waiting, not collected yet
std::vector<pid_t> background;

bool refused() {
    if (!run_securely) return false;
    complain("!secure mode: no outside program is started");
    return true;
}

std::vector<char*> vector_of(std::vector<std::string>& words) {
    std::vector<char*> v;
    for (std::string& w : words) v.push_back(w.data());
    v.push_back(nullptr);
    return v;
}

// starts argv[0] along PATH: the child's process id, or -1
pid_t spawn(const std::vector<std::string>& argv) {
    std::vector<std::string> words = argv;
    std::vector<char*> v = vector_of(words);
    pid_t child = 0;
    return posix_spawnp(&child, v[0], nullptr, nullptr, v.data(), environ) == 0 ? child : -1;
}

int wait_for(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int run_program(const std::vector<std::string>& argv, bool wait) {
    if (argv.empty() || refused()) return -1;
    reap_children();
    const pid_t child = spawn(argv);
    if (child < 0) {
        complain("!can't start `%s'", argv[0].c_str());
        return -1;
    }
    if (!wait) {
        background.push_back(child);
        return 0;
    }
    return wait_for(child);
}

int run_program_quietly(const std::vector<std::string>& argv) {
    if (run_securely || argv.empty() || argv[0].empty()) return -1;
    fflush(nullptr);
    const pid_t child = spawn(argv);
    return child < 0 ? -1 : wait_for(child);
}

pid_t start_program_with_output(const std::vector<std::string>& argv, int* out_fd) {
    if (argv.empty() || refused()) return -1;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    std::vector<std::string> words = argv;
    std::vector<char*> v = vector_of(words);
    pid_t child = -1;
    const int r = posix_spawnp(&child, v[0], &actions, nullptr, v.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (r != 0) {
        close(fds[0]);
        complain("!can't start `%s'", v[0]);
        return -1;
    }
    *out_fd = fds[0];
    return child;
}

void reap_children() {
    int status;
    std::erase_if(background, [&](pid_t p) { return waitpid(p, &status, WNOHANG) != 0; });
}
