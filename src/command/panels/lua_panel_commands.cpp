// lua_panel_commands.cpp — `luaslider`, `tab` and `tabinfo`.
#include "command/panels/lua_panel_commands.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "graphics/window_records.h"
#include "panels/control_panel.h"
#include "panels/lua_panel.h"
#include "panels/toolkit.h"

// Changes labels and targets of panel controls while the program runs, then redraws window 1 so
// that the change shows. The slider is found by name in popMap, the tab buttons by position in
// tabPair and by tab name in tabIndex. `tabinfo` either lists the button pairs or feeds ready-made
// `tab` lines to run_line, and `tab info` hands over to it.
void lua_slider(char words[][command_word_size], int*, double*, unsigned char* types, int) {
    printf("%s\n", words[1]);
    fflush(stdout);
    if (types[0] != PAR_WORD) return;
    const auto found = popMap.find(words[1]);
    if (found == popMap.end()) {
        printf("can't find `%s\n", words[1]);
        fflush(stdout);
        return;
    }
    modify_slider_label(static_cast<SliderObject*>(found->second->record), words[2]);
    // the new label shows at once, not at the panel's next redraw
    refreshWindow(1);
}

void tabinfo(char words[][command_word_size], int*, double*, unsigned char*, int) {
    // Each row is one preset and ends in nullptr, which stops the loop that runs it; a longer row
    // needs a larger second dimension.
    static const char* const sets[3][5] = {
        {"tab Edit 1 Edit", "tab Main 8 Main", nullptr},
        {"tab Dina 1 Dyna", "tab Mane 2 Main", nullptr},
        {"tab Dina 8 Dyna", "tab Mane 9 Main", "tab Edad 2 Edit", "tab Serf 1 Surf", nullptr},
    };
    const char* word = words[1];
    for (int s = 0; s < 3; s++) {
        // The row number is turned into its word: s = 1 gives "t2", which runs "tab Dina 1 Dyna"
        // and "tab Mane 2 Main". Any other word, "info" included, goes on to the listing.
        const std::string name = "t" + std::to_string(s + 1);
        if (name != word) continue;
        for (int k = 0; sets[s][k]; k++) run_line(sets[s][k]);
        return;
    }
    for (size_t k = 0; k < tabPair.size(); k++) {
        const ButtonObject* a = static_cast<const ButtonObject*>(tabPair[k].first->record);
        const ButtonObject* b = static_cast<const ButtonObject*>(tabPair[k].second->record);
        printf("%d: %s %s %s %s : %d %d\n", static_cast<int>(k) + 1, a->low_label.c_str(), b->low_label.c_str(),
               a->high_label.c_str(), b->high_label.c_str(), a->id, b->id);
    }
    fflush(stdout);
}

void tab(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    static bool entries_added = false;
    // The first `tab` of the session, even `tab info`, sets these two entries and prints the table
    // once; they must be in place before the lookup below.
    if (!entries_added) {
        entries_added = true;
        tabIndex["lua"] = 64;
        tabIndex["4d"] = 2;
        for (const auto& [name, mask] : tabIndex) printf("%s %d\n", name.c_str(), mask);
        fflush(stdout);
    }
    if (!strcmp(words[1], "info")) {
        tabinfo(words, ints, reals, types, npar);
        return;
    }
    if (npar != 3) {
        output_it("usage: tab LABEL POSITION TAB\n");
        return;
    }
    // Positions count from 1, so position 8 changes tabPair[7] and needs at least eight pairs.
    const int position = ints[1];
    if (position < 1 || position > static_cast<int>(tabPair.size())) {
        complain("!`%d' is out of bounds", position);
        return;
    }
    std::string key = words[3];
    // The lookup key is lowered, so "Edit" finds "edit" and names in tabIndex must be lower case.
    // The cast to unsigned char keeps tolower defined for negative chars.
    for (char& c : key) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    const auto found = tabIndex.find(key);
    if (found == tabIndex.end()) {
        complain("!there is no tab named `%s'", words[3]);
        return;
    }
    const int mask = found->second;
    snprintf(output_buffer, sizeof output_buffer, "tab is %s %d %d\n", words[1], position, mask);
    output_it(output_buffer);
    // Both buttons of the pair get the same label and id; high_label stays as it was.
    for (PanelObject* o : {tabPair[position - 1].first, tabPair[position - 1].second}) {
        ButtonObject* button = static_cast<ButtonObject*>(o->record);
        button->low_label = words[1];
        button->id = mask;
        o->measure_label = 1;
    }
    refreshWindow(1);
}

void DISPATCH_CP_Lua() {
    commandDispatch::addCallback("luaslider", lua_slider);
    commandDispatch::addCallback("tab", tab);
    commandDispatch::addCallback("tabinfo", tabinfo);
}
