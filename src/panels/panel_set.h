// panel_set.h — switching the shown control panel by name or number (`panel set PANEL [SUB]`, whose
// command is the panel module's) and the enter and leave actions of the panels that bring a program mode
// with them: Sketch (subpanel 1), Edit.
// The panel itself need not be open: the switch is recorded either way.
#pragma once

// the panel number named by name: digits keep *number (the caller stored the word's integer there), a
// case-blind prefix of a panel keyword gives its number; 0 and a complaint for an unknown name
int lookup_control_panel_name(const char* name, int* number);
// shows panel mask panel with subpanel mask subpanel: the leave actions of the old pair, then the enter
// actions of the new one
void switch_control_panel(int panel, int subpanel);
// `panel set PANEL [SUB]`: words and integers of the arguments after "set", and their count
void panel_set(const char* panel_word, int panel_int, int sub_int, int nargs);
// the program modes of the Sketch (subpanel 1) and Edit panels: started on entering, finished on leaving
void panel_mode_enter_actions(int panel, int subpanel);
void panel_mode_leave_actions(int panel, int subpanel);
