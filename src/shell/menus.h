// menus.h — the pop-up menu of the control-panel window and the Command Window: layouts, panels, web
// pages, starter files from templates, and the companion applications of the Extras submenu.
#pragma once

// builds the menus once (with graphics, outside exhibit mode, when the panel or the Command Window is open)
void setup_menus();
// adds an entry to the colour-scheme submenu; the 21st is refused
void menu_cpanel_colour(const char* label, const char* line);
// the panel and subpanel a "Control Panel" entry value selects (value mod 100, value / 100)
void panel_entry_target(int value, int* panel, int* subpanel);
// the value of a "Control Panel" entry by its label, or -1 when there is none
int panel_entry_value(const char* label);
// "Create Local": copies the template of file (along the read path) into the working folder; 1 when made
int create_local_file(const char* file);
// actions attached to no menu entry
void set_time_increment();
void set_hooke_constant();
void set_charge_constant();
void do_extra_stuff_from_menu(int n);
// the body of `menu`: the companion application of that name is registered (each time it is named)
void register_companion(const char* name);
