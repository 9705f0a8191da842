// twist.h — twist fixing of the drawn tube and the commands registered with it (`draw`).
#pragma once

// registers `draw`
void DISPATCH_stuff2();
