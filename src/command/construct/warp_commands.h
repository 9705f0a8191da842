// warp_commands.h — registers `warp`.
#pragma once

void DISPATCH_warp();
