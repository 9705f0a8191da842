// twist.h — twist fixing of the drawn tube; its command `twfix` is in command/render.
#pragma once

#include "foundation/run_flags.h"

// measures, for every closed component, the twist per ring that closes its smooth tube without a
// seam, by drawing it once silently; angle is the starting twist when set is non-zero, else the
// current par_twisting_angle is
void fix_twist(double angle, int set);
// the same, stopped by the stop looks (an export's): the tube's drawing counts its rings into them, and
// once they find the stop asked the fix ends with the component it was measuring unchanged (false)
bool fix_twist(double angle, int set, StopLooks& stop);
