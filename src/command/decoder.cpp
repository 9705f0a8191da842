// decoder.cpp — the command-line decoder.
#include "command/decoder.h"

// Until the command registry exists there is nothing to run a line through.
int decode_line(char*) { return 1; }

int decode_line_nomemo(char* text) { return decode_line(text); }
