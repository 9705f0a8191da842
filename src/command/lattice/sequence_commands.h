// sequence_commands.h — `sequence` (also `sequ`, `seq`): opening, stepping through, pairing, closing and
// writing knot sequences; and the native-file reader the sequences use.
#pragma once

// reads the next native knot file of the open sequence into the bead arrays
bool sequence_next_Nodarium();
// registers "sequence,sequ,seq" and hands the native reader to the sequence engine
void DISPATCH_sequence();
