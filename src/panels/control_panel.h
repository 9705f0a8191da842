// control_panel.h — the control panel as a whole: the registry of its 24 panels and their tabs, the hooks run
// on entering, leaving and drawing a panel, its window (opening, reshaping, drawing), the `panel` command's
// body and the settings memo.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/ui_state.h"

struct PanelObject;

// rebinds the per-component control sets to the first components by name; nothing before the panel exists
void updateBBFeatureSets();

// (current_control_panel and current_control_subpanel, the panel shown, are in foundation/ui_state.h)

// if the control panel is open, every slider re-reads its variable and the panel is redisplayed
void reset_sliders();
// the layout of the control panel's tabs; a settings memo of another layout does not fit
constexpr int control_panel_tab_layout = 7;
// 1 when a control-panel settings memo was found in the preferences folder at start-up
extern int panel_remember_settings;
// shows that panel mask and subpanel mask: runs the leave and enter hooks on a change, rebuilds the visible list
void set_control_panel_subpanel(int panel, int subpanel);

// installs the panel hooks before the control-panel window opens
void initialize_GUI();
// creates the control-panel window at x and fills window record 1
void open_control_panel(const char* font_name, const char* font_path, double fscale, int debug, int x);
// reshape callback of the panel window: viewport, size record and font
void control_panel_reshape(int w, int h);
// writes the panel's settings memo "cpanelMemo.nds" into the folder (null: nothing)
void panel_save_settings(const char* folder);

// (use_control_panel, set by the start options, is a run flag: foundation/run_flags.h)
// draws the control panel
void draw_control_panel();
// draws the visible objects into the current window (the draw-init hook first); the same for another window
void draw_control_panel_objects();
void draw_control_panel_objects_alt();
// makes the size record pretend the panel is w by h pixels and measures the labels again
void cpanel_set_to_redraw(double w, double h);
// the GL colour from a packed panel colour, dimmed while the panel is off
void cpanel_set_colour(int colour);
// the roller is drawn afresh each time: nothing to compile
void make_roller_dlist(char*);
// 1 when the rectangle lies on the screen
int size_OK(int x1, int x2, int y1, int y2);
// " *** Control Panel: TEXT" on standard error
void control_panel_complain(const char* text);
// picks the panel font from the window width
void auto_set_prop_font_size();
// the panel's turn, given in degrees
void set_control_panel_rotation(double degrees);

// 1 while the control-panel window is open (a demo that closes the windows clears it)
extern int control_panel_opened;
// marks every button label for measuring again (after a font change); nothing before the panel exists
void resize_button_text();
// 1 when the name names a panel, its number (0..23) stored; digits only and null are accepted leaving number
// as it is (the caller stored the word's value); 0 with a complaint and number 0 otherwise
int get_control_panel_by_name(const char* name, int* number);

// row masks of the two tab rows and of the panels without a tab (they count as row 1)
constexpr int tab_row1_mask = 0x285105;
constexpr int tab_row2_mask = 0x850a88;
constexpr int tabless_mask = 0x52a442;
// the tabs' button pairs in the order added, and the panel mask of each lower-cased tab label
extern std::vector<std::pair<PanelObject*, PanelObject*>> tabPair;
extern std::unordered_map<std::string, int> tabIndex;
// adds one tab: two tab buttons, the lower on the row's panels and the upper on the other row's
void add_tab(double x, double y, double w, double h, int panel_mask, const char* label, int row_mask);
// adds the fourteen tabs once and returns the y of the lower row; 0 on a later call
double add_control_panel_tabs();
// the four hooks initialize_GUI installs
void draw_control_panel_init_actions(int panel_mask);
void set_control_panel_enter_actions(int panel_mask, int subpanel_mask);
void set_control_panel_leave_actions(int panel_mask, int subpanel_mask);
void set_control_panel_setname_actions(int panel_mask, int subpanel_mask);
// runs a panel button's fixed command line unrecorded and tells where to find more options
void gui_execute_command(const char* line);
// true while the hooks of initialize_GUI are installed (never without the panel window)
bool panel_hooks_installed();
// the reset: on the Tangle panel's first page the 1* offset is 6
void reset_tangle_panel_offset();
