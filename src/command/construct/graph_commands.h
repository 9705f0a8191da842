// graph_commands.h — the words of graph mode's commands.
#pragma once

// registers `cgraph`, `penta`, `tree` and `graph`
void DISPATCH_graph();
