// home.cpp — the home folder and the search lists.
#include "command/home.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

#include "foundation/files.h"
#include "foundation/text_helpers.h"

char* nodarium_resource_directory = nullptr;

// Only the folder named by NODARIUM_HOME is taken for now; the full search and the version check
// come with the home-folder module. Without one, start-up goes on.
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

// For now every list is the user's folder, the working folder; the home's script folders, the
// plug-in folders and NODARIUM_PATH join the lists with the home-folder module.
void find_nodarium_path() {
    find_scratch_directory();
    push_path_entry(first_write_path_entry, ".");
    push_path_entry(first_path_entry, ".");
    push_path_entry(first_exec_path_entry, ".");
}
