// level_map_commands.h — `qmap` and `qmop`, the level-map export and its settings.
#pragma once

// registers qmap and qmop
void DISPATCH_qmap();
