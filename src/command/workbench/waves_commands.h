// waves_commands.h — `wavefront` (also `wave`): the sound wavefronts' settings (workbench/waves.h).
#pragma once

// registers "wavefront,wave"
void DISPATCH_waves();
