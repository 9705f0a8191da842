// homeomorphisms.h — the registration of the shape transformations of the loaded knot (alignment,
// scaling, skew, swirl, stretch, reflection); the rigid motions register with their own module.
#pragma once

// registers `align`, `fitto`, `skew`, `swirl`, `stretch`, `scale` and `reflect`
void DISPATCH_homeomorphisms();
