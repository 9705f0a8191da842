// io.h — the knot files: reading and writing the native format and the other knot formats,
// and the small printing helpers the command handlers share with them.
#pragma once

// prints the text with the white space at both ends removed, then a newline, through output_it
void usage(const char* text);
