// animate_commands.h — `animate` over scene/animation.h: parameter sweeps and view keyframes.
#pragma once

#include "foundation/registry.h"

// `animate`, `anim`: keyframe, tween, tincr, command, Tmax, or a parameter's sweep
void animate(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
