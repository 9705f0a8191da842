// identify_commands.cpp — the `identify` command: the scripts read the knot and print its names.
#include "command/invariants/identify_commands.h"

#include <sys/stat.h>

#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "invariants/crossings.h"
#include "scripting/lua.h"
#include "scripting/lua_capture.h"

std::string knot_tool_script(const char* name) {
    if (nodarium_resource_directory) {
        const std::string path = std::string(nodarium_resource_directory) + "/" + name + ".lua";
        struct stat info;
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return path;
    }
    return name;
}

namespace {
// The scripts name the knot from the answers of the commands they run; a stop (the interrupt) leaves
// them empty answers, from which they would name it wrongly, so what they print is held until they end
// and shown only when nothing stopped them.
void identify(char[][command_word_size], int*, double*, unsigned char*, int) {
    if (!is_a_valid_link()) return;
    // a held interrupt says so here, where no capture takes the complaint
    if (stop_requested()) return;
    CaptureRecord held;
    open_capture(&held);
    lua_doFile(knot_tool_script("ktoolsSettings"), "ktools");
    lua_doFile(knot_tool_script("ND-identify"), "ktools");
    close_capture();
    if (stop_requested()) return;
    for (const std::string& line : held.lines) output_long_text(line);
    if (!held.pending.empty()) output_long_text(held.pending);
}
}  // namespace

void DISPATCH_identify() { commandDispatch::addCallback("identify,id", identify); }
