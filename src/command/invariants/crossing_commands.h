// crossing_commands.h — the `crossing` command, and the registration of the commands read from the
// crossing list: `crossing`, the linking numbers and writhe, and the Dowker and Gauss codes.
#pragma once

// registers `crossing`, `lnknum`, `writhe`, `clwrithe`, `signature`, `dowker`, `gauss`
void DISPATCH_xing();
