// geometry_commands.h — the measuring commands: curve lengths and angles, thickness, edge distances,
// the equilateral measure, `sunny` and the Hausdorff distance; their registration with the extents,
// crossing-number and bridge-number commands.
#pragma once

// registers `hausdorff`
void DISPATCH_calc();
// registers the measuring commands: `cofm`, `rog`, `acn`, `xing`, `clacn`, `abn` and the curve measures
void DISPATCH_geometry();
