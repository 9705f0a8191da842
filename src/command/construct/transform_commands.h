// transform_commands.h — registers `centre`, `about`, `translate` and `rotsense`.
#pragma once

void DISPATCH_construct_transform();
