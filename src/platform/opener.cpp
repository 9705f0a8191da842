// opener.cpp — the desktop's opener program.
#include "platform/opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "foundation/complain.h"
#include "foundation/run_flags.h"

extern char** environ;

namespace {
int run_opener(const std::string& argument) {
    if (run_securely) {
        complain("!secure mode: no outside program is started");
        return -1;
    }
    const char* program = opener_program();
    std::string name = program;
    std::string text = argument;
    char* argv[] = {name.data(), text.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        complain("!can't start `%s'", program);
        return -1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        complain("!`%s' could not open it", program);
        return -1;
    }
    return 0;
}
}  // namespace

const char* opener_program() {
    const char* fake = getenv("NODARIUM_OPENER");
    return fake && fake[0] ? fake : "xdg-open";
}

int open_address(const char* address) { return address ? run_opener(address) : -1; }

int open_local_file(const char* file) {
    if (!file || !file[0]) return -1;
    return run_opener(file[0] == '-' ? std::string("./") + file : std::string(file));
}
