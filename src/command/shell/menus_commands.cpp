// menus_commands.cpp — `menu`: the window menus.
#include "command/shell/menus_commands.h"

#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "invariants/proximity_map.h"
#include "panels/control_panel.h"
#include "platform/opener.h"
#include "scripting/links.h"
#include "shell/menus.h"
#include "shell/startup.h"
#include "shell/windows.h"

void menu_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    register_companion(words[1]);
}

void DISPATCH_menu() { commandDispatch::addCallback("menu", menu_command); }
