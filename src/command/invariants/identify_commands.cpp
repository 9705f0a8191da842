// identify_commands.cpp — the `identify` command: the scripts read the knot and print its names.
#include "command/invariants/identify_commands.h"

#include <sys/stat.h>

#include "foundation/files.h"
#include "foundation/registry.h"
#include "invariants/crossings.h"
#include "scripting/lua.h"

// Finds the knot-tool scripts and runs those that identify the loaded link.
std::string knot_tool_script(const char* name) {
    if (nodarium_resource_directory) {
        const std::string path = std::string(nodarium_resource_directory) + "/" + name + ".lua";
        struct stat info;
        // Only a regular file counts; a missing file or a directory of that name falls back to the
        // bare name.
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return path;
    }
    return name;
}

namespace {
void identify(char[][command_word_size], int*, double*, unsigned char*, int) {
    if (!is_a_valid_link()) return;
    // Both scripts run in the interpreter "ktools", settings first, so that the second finds them
    // in place.
    lua_doFile(knot_tool_script("ktoolsSettings"), "ktools");
    lua_doFile(knot_tool_script("ND-identify"), "ktools");
}
}  // namespace

void DISPATCH_identify() { commandDispatch::addCallback("identify,id", identify); }
