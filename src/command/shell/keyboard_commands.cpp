// keyboard_commands.cpp — `bindkey` and `fullscreen`.
#include "command/shell/keyboard_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "files/internal_knots.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/version.h"
#include "graphics/graphics.h"
#include "interact/manipulation.h"
#include "panels/control_panel.h"
#include "panels/panel_mouse.h"
#include "platform/clipboard.h"
#include "render/frame.h"
#include "render/view_rotation.h"
#include "scripting/lua.h"
#include "shell/command_window.h"
#include "shell/function_keys.h"
#include "shell/keyboard.h"
#include "shell/memo.h"
#include "shell/modes.h"
#include "shell/startup.h"
#include "shell/windows.h"

void bindkey_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    bindkey(words[1], words[2], npar);
}

void fullscreen_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    fullScreen(words[1]);
}
