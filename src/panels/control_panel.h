// control_panel.h — the control panel's definitions: its panels, subpanels and control sets.
// Only the rebinding of the per-component control sets stands so far.
#pragma once

// rebinds the per-component control sets to the first components by name; nothing before the panel exists
void updateBBFeatureSets();

// the control panel shown (its mask) and its subpanel (its index)
extern int current_control_panel;
extern int current_control_subpanel;

// if the control panel is open, every slider re-reads its variable and the panel is redisplayed
void reset_sliders();
// the control panel's command: "on" opens the panel
void control_panel_command(const char* w1, const char* w2, const char* w3, const char* w4, int a, int b, int c,
                           double x, int npar);
// the layout of the control panel's tabs; a settings memo of another layout does not fit
constexpr int control_panel_tab_layout = 7;
// 1 when a control-panel settings memo was found in the preferences folder at start-up
extern int panel_remember_settings;
// shows that panel and subpanel; until the panel is built it only records them
void set_control_panel_subpanel(int panel, int subpanel);

// installs the panel hooks before the control-panel window opens
void initialize_GUI();
// creates the control-panel window at x and fills window record 1
void open_control_panel(const char* font_name, const char* font_path, double fscale, int debug, int x);
// writes the panel's settings memo "cpanelMemo.nds" into the folder (null: nothing)
void panel_save_settings(const char* folder);

// (use_control_panel, set by the start options, is a run flag: foundation/run_flags.h)
// draws the control panel
void draw_control_panel();

// 1 while the control-panel window is open (a demo that closes the windows clears it)
extern int control_panel_opened;
// marks every button label for measuring again (after a font change); nothing before the panel exists
void resize_button_text();
// the panel named name (its mask), or -1 when there is none; no panel exists before the panels are built
int get_control_panel_by_name(const char* name);
