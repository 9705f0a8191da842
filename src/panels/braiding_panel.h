// braiding_panel.h — the state and callbacks of the braiding panel, where a braid of up to 22 letters is
// typed one generator at a time and rebuilt after every click.
#pragma once

// the typed letters ('0' an empty position), at most 22 and a terminator
extern char braiding_braid[23];
// letters typed so far
extern int braiding_len;
// braid positions shown (slider 1 to 22, default 10)
extern int braiding_ngens;
// strings of the braid (slider 2 to 12, default 3)
extern int braiding_nstrings;
// 1 once the panel has built its first braid
extern int braiding_initialized;

// panel callbacks
void braiding_init();
void braiding();
// appends a letter (fewer than 22 typed); -1 empties the last position
void do_braiding(int letter);
void braiding_ngens_nstrings();
void braiding_cheapo_luxo(int luxo);
void braiding_reset(int);
// 0: closes the braid ("warp rec 1", "join all")
void braiding_action(int k);
// places the panel's widgets on the panels of the mask, the top row at height y: the title, a row of
// reset, cheapo, luxo, close and delete, a button per generator and its inverse (a .. k, A .. K), and
// the ngens and nstrings sliders
void add_braiding_cpan_objects(int panel_mask, double y);
