// lua_panel.h — the control panel's Lua page: ten sliders a script reads through the parameters
// par0 … par9 and relabels to suit it; each movement calls the script's interfaceCallback.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

struct PanelObject;

// the parameters par0 … par9, entry k the one whose digit is k
extern double* const par[10];
// slider k's object under the name of its parameter ("par" and k), and the ten in creation order;
// filled when the page is first entered
extern std::unordered_map<std::string, PanelObject*> popMap;
extern std::vector<PanelObject*> popVec;

// builds the page once: the label "Lua" and the ten sliders
void add_Lua_panel_objects();
// the sliders' callback: runs the current interpreter's interfaceCallback
void callback_Lua();
