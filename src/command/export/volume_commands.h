// volume_commands.h — `mrcout` (DISPATCH_mrc), `voxel` and `ovoxel` (DISPATCH_voxel).
#pragma once

void DISPATCH_mrc();
void DISPATCH_voxel();
