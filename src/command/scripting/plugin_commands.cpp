// plugin_commands.cpp — `plugin`.
#include "command/scripting/plugin_commands.h"

#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "scripting/plugin.h"

// Picks a plug-in action from the first word, after making sure the slots exist, and passes on the
// name in words[2] or the number in ints[1]. Named plug-ins report a failed lookup here, while the
// options starting with t work on one separate test plug-in.
void plugin(char words[][command_word_size], int* ints, double*, unsigned char*, int) {
    ensure_plugin_slots();
    const char* option = words[1];
    // An empty word would count as a prefix of everything, so it is excluded and ends in the
    // complaint. The first match wins: `c` means close, not call, and `t` means tinit.
    const auto is = [option](const char* keyword) { return option[0] && scom(option, keyword); };
    if (is("load")) {
        load_plugin(words[2]);
    } else if (is("alloc")) {
        allocate_plugin_slots(ints[1]);
    } else if (is("unload") || is("close")) {
        if (!unload_plugin(words[2])) complain("!no `%s' plugin opened", words[2]);
    } else if (is("call")) {
        if (!call_plugin(words[2], words[3])) complain("!no plugin with name `%s'", words[2]);
    } else if (is("tinit")) {
        open_test_plugin("libupdate.so");
    } else if (is("tcopy")) {
        plugin_copy_from_external();
    } else if (is("tpaste")) {
        plugin_paste_to_external();
    } else if (is("tupdate")) {
        plugin_update();
    } else if (is("tclose")) {
        close_test_plugin();
    } else if (option[0] && scom_igcase(option, "genHH")) {
        plugin_genHH(words[2], ints[1]);
    } else {
        complain("!unknown option `%s'", option);
    }
}

void DISPATCH_plugin() { commandDispatch::addCallback("plugin", plugin); }
