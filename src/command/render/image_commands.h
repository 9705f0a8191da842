// image_commands.h — the `showpnm` command over render/images.h.
#pragma once

// registers showpnm
void DISPATCH_showpnm();
