// preferences.cpp — the preferences folder.
#include "command/preferences.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "command/console.h"
#include "command/parameters.h"
#include "command/scripts.h"
#include "foundation/text_helpers.h"

char* preferences_folder = nullptr;

namespace {
// the traces of this module, switched on (and kept on) by the debug mode
bool tracing = false;

void trace(const char* text) {
    if (!tracing) return;
    printf("%s\n", text);
    fflush(stdout);
}
}  // namespace

int open_preferences_folder() {
    if (par_debug_mode) tracing = true;
    trace("open_preferences_folder ():");
    const char* home = getenv("HOME");
    // an empty HOME names no folder; taken as a path it would put the folder at the root
    if (!home || !home[0]) {
        if (tracing) printf("environment variable `%s' not set\n", "HOME");
        return 0;
    }
    const int n = snprintf(comment, sizeof comment, "%s/%s", home, ".Nodarium");
    if (n < 0 || static_cast<size_t>(n) >= sizeof comment) return 0;
    if (tracing) printf("Looking for application folder `%s'.\n", comment);
    if (mkdir(comment, 0700) == 0) {
        trace("Folder created successfully");
        return 1;
    }
    if (errno == EEXIST) {
        trace("Folder exists");
        return 1;
    }
    trace(errno == ENOENT ? "Path not found" : "errno not expected value");
    return 0;
}

void read_user_preferences() {
    if (!open_preferences_folder()) {
        trace("Can't open preferences folder");
        return;
    }
    allocate_string(&preferences_folder, comment);
    // Without the windows there is no main loop to run a timer function, so it runs at once.
    char path[1100];
    snprintf(path, sizeof path, "%s/%s", preferences_folder, "pref.nds");
    struct stat info;
    if (stat(path, &info) != 0) {
        if (tracing) printf("Preferences file `%s' not found.\n", "pref.nds");
        return;
    }
    read_input_from_file("&pref.nds");
}
