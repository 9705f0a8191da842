// panel_command.h — the `panel` command, the panel colours' commands and file, the panel memo, and
// the small `alert` and `ppp` commands.
#pragma once

#include <cstdio>

// registers `panel`, `alert` and `ppp`
void DISPATCH_panel();
// 1 when button1 is "OK" and button2 is not (the text is then complained); else "!ALERT: text" and 0
int alert_box(const char* text, const char* button1, const char* button2);
// sets one panel colour by name from a colour specification and recolours the panel
void set_control_panel_colour(const char* name, const char* spec);
// writes the 13 colour lines to name (".nds" added); "-" inverts the colours instead
void cpanel_write_colours(const char* name);
// one line "panel colour NAME #rrggbb"
void cpanel_write_colours_aux(FILE* f, const char* name, int colour);
// flips red, green and blue, keeps alpha
void invert_colour(int* colour);
// gives every button whose high label begins with label the panel's mask
void panel_move(const char* label, const char* panel_name);
// lists the visible buttons labelled label and clicks the n-th (empty label: lists them all)
void clickOnButtonByName(const char* label, int n);
// re-reads every slider when the name names a panel (empty: main)
void updatePanel(const char* panel_name);
// lists the visible objects with their sizes, the total and the current panel
void display_info_panel_objects(const char* name, int panel_number, int all);
// writes the memo's lines to an open stream
void write_panel_memo(FILE* f);
