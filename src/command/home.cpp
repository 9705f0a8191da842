// home.cpp — the home folder.
#include "command/home.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "foundation/text_helpers.h"

char* nodarium_home = nullptr;
char* nodarium_resource_directory = nullptr;

// Only the folder named by NODARIUM_HOME is taken for now; the full search, the version check and the
// search lists come with the home-folder module. Without one, start-up goes on.
int find_Nodarium_home() {
    const char* candidate = getenv("NODARIUM_HOME");
    struct stat info;
    if (!candidate || !candidate[0] || stat(candidate, &info) != 0 || !S_ISDIR(info.st_mode)) return 0;
    allocate_string(&nodarium_home, candidate);
    char resource[1100];
    snprintf(resource, sizeof resource, "%s%cresource", candidate, '/');
    allocate_string(&nodarium_resource_directory, resource);
    return 1;
}
