// linking_commands.h — the `lnknum`, `writhe`, `clwrithe` and `signature` commands.
#pragma once

// registers `lnknum`, `writhe`, `clwrithe`, `signature`
void register_linking_commands();
