// table_commands.h — the words of `knot` (`k`) and `link`, which load knot-table entries.
#pragma once

// registers `knot` (`k`) and `link`
void DISPATCH_table();
