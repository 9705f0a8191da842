// homeomorphisms.h — the registration of the shape transformations of the loaded knot (alignment,
// scaling, skew, swirl, stretch, reflection); the rigid motions register with their own module.
#pragma once

// the axis of the `swirl` transformation; (0, 1, 0) at start and after reset
extern double swirl_axis[3];

// registers `align`, `fitto`, `skew`, `swirl`, `stretch`, `scale` and `reflect`
void DISPATCH_homeomorphisms();
