// decoder.h — the command-line decoder: the one entry through which every command line passes.
#pragma once

// decodes and runs a (writable) line; 1 means go on reading the current input, 0 stop it
int decode_line(char* text);
