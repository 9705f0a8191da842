// twist.h — twist fixing of the drawn tube; its command `twfix` is in command/render.
#pragma once

// measures, for every closed component, the twist per ring that closes its smooth tube without a
// seam, by drawing it once silently; angle is the starting twist when set is non-zero, else the
// current par_twisting_angle is
void fix_twist(double angle, int set);
