// lua_panel.cpp — the Lua page of the control panel.
#include "panels/lua_panel.h"

#include <string>

#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "panels/toolkit.h"

// Builds the Lua page's ten sliders, each tied to one of the parameters in par, and passes their
// movements on to the script as a command line.
double* const par[10] = {&par_par0, &par_par1, &par_par2, &par_par3, &par_par4,
                         &par_par5, &par_par6, &par_par7, &par_par8, &par_par9};
std::unordered_map<std::string, PanelObject*> popMap = [] {
    std::unordered_map<std::string, PanelObject*> m;
    m.max_load_factor(1.0);
    return m;
}();
std::vector<PanelObject*> popVec;

namespace {
// the Lua page's panel mask (panel 6)
constexpr int lua_panel_mask = 64;
}  // namespace

void add_Lua_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    add_label(4, 275, 40, 10, "Lua", lua_panel_mask);
    for (int k = 0; k < 10; k++) {
        const std::string name = "par" + std::to_string(k);
        // The rows run from 263 down to 263 - 12 * 9 = 155.
        PanelObject* slider = add_slider(slider_horizontal | slider_linear, par[k], nullptr, (" " + name).c_str(),
                                         callback_Lua, lua_panel_mask, 4, 263 - 12 * k, 10, 152, 0, 1);
        // A slider that was not made is left out of both containers, so an index into popVec
        // equals the parameter's digit only when all ten exist; popMap goes by name.
        if (!slider) continue;
        popMap[name] = slider;
        popVec.push_back(slider);
    }
}

void callback_Lua() { run_line("lua . interfaceCallback ()"); }
