// decoder.h — the command-line decoder: the one entry through which every command line passes.
#pragma once

// decodes and runs a (writable) line; 1 means go on reading the current input, 0 stop it
int decode_line(char* text);
// the same operation as decode_line: the typed-line memo is filled by the Command Window, not here
int decode_line_nomemo(char* text);
