// decoder.cpp — the command-line decoder.
#include "command/decoder.h"

// Until the command registry exists there is nothing to run a line through.
int decode_line(char*) { return 1; }
