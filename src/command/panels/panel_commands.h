// panel_commands.h — the `panel` command over the control panel, and the small `alert` and `ppp`.
#pragma once

// the `panel` command: the option word, the next three words, the integers of the first three, the real of the
// first, and the number of words after `panel`; only set and lastsubpanel act before the window and main loop
void control_panel_command(const char* option, const char* w1, const char* w2, const char* w3, int i1, int i2,
                           int i3, double r1, int npar);
// registers `panel`, `alert` and `ppp`
void DISPATCH_panel();
