// txt.h — the txt objects: labels and buttons drawn over the view window.
// Only the clean-up at a new knot stands so far.
#pragma once

// deletes every txt object marked ephemeral (called when a new knot is set up)
void txtDeleteEphemeral();
// frees every txt object and resets the txt defaults
void txt_init();

// the crossing labels of the Dowker code are drawn (txt option "xing"); off until the labels exist
extern bool txt_dowker_show_xings;
// opens (true) or closes (false) the crossing-label group
void txt_dowker(bool open);
// one crossing label at a projected point, beside the crossing in the given direction
void txt_dowker(double x, double y, int sign, double angle, int value);
// the Lk = Tw + Wr line from the three doubled sums
void txt_dowker(int lk, int tw, int wr);
