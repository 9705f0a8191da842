// identify_commands.h — the `identify` command: the knot named by the identification scripts.
#pragma once

#include <string>

// the knot-tool script NAME: the resource folder's NAME.lua when it is there, else NAME along the read path
std::string knot_tool_script(const char* name);
// registers `identify` (`id`)
void DISPATCH_identify();
