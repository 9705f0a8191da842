// opener.cpp — the desktop's opener program.
#include "platform/opener.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/run_flags.h"
#include "platform/child_process.h"

namespace {
// Web addresses and local files both end here, in one helper process that is started with its
// argument and waited for, and whose outcome is folded into 0 or -1. open_address and
// open_local_file check and shape the argument first and hand that result back. www sits on top as
// the body of the command: it tells the user what is about to happen, then calls one of the two
// and drops the result.
int run_opener(const std::string& argument) {
    if (run_securely) {
        complain("!secure mode: no outside program is started");
        return -1;
    }
    const char* program = opener_program();
    // a helper: the interrupt stops the wait, and what it opens ends with us
    const pid_t child = start_helper({program, argument}, true);
    if (child < 0) {
        complain("!can't start `%s'", program);
        return -1;
    }
    int status = 0;
    if (!wait_for_helper(child, status, {program})) return -1;
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first; death by
    // a signal counts as failure too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        complain("!`%s' could not open it", program);
        return -1;
    }
    return 0;
}
}  // namespace

const char* opener_program() {
    const char* fake = getenv("NODARIUM_OPENER");
    // A variable that is set but empty counts as unset.
    return fake && fake[0] ? fake : "xdg-open";
}

int open_address(const char* address) { return address ? run_opener(address) : -1; }

int open_local_file(const char* file) {
    if (!file || !file[0]) return -1;
    return run_opener(file[0] == '-' ? std::string("./") + file : std::string(file));
}

bool www_no_warning = false;

void www(const char* first, const char* second, int npar) {
    if (npar == 1) {
        if (strcmp(first, "nowarn") == 0) {
            www_no_warning = true;
            output_it("\n\n*** Not showing this warning ever again!\n\n");
            return;
        }
        std::string shown = first;
        // Only the printed text is changed: it%27s shows as it's, while the address that is opened
        // keeps its %27.
        for (size_t at; (at = shown.find("%27")) != std::string::npos;) shown.replace(at, 3, "'");
        std::string notice = "\n\nStarting your default web browser and going to `";
        notice += shown;
        notice += "'  ...\nThis might take a few moments ...\n\t";
        output_long_text(notice);
        // An address that names its scheme already must not get a second one.
        const bool has_scheme = strncmp(first, "file:", 5) == 0 || strncmp(first, "http://", 7) == 0 ||
                                strncmp(first, "https://", 8) == 0;
        std::string address = has_scheme ? "" : "http://";
        address += first;
        open_address(address.c_str());
        return;
    }
    if (npar == 2) {
        output_long_text(std::string("\n\nOpening the local file `") + second + "' with default application ...\n\t");
        // With nodarium_home null, the words demos: and a.pdf open ./demos/a.pdf.
        if (strcmp(first, "demos:") == 0)
            open_local_file((std::string(nodarium_home ? nodarium_home : ".") + "/demos/" + second).c_str());
        else
            open_local_file(second);
    }
}
