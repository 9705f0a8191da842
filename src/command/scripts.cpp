// scripts.cpp — script files.
#include "command/scripts.h"

#include <cstdio>

#include "command/decoder.h"
#include "foundation/files.h"

// The plain form: every line through the decoder until the file ends or a command stops it. The
// special names, the nesting bound and the echo and recording of scripts come with the script module.
int read_input_from_file(const char* name) {
    FILE* f = nullptr;
    if (!open_file(name, "r", &f)) return 0;
    char line[548];
    while (fgets(line, sizeof line, f))
        if (!decode_line(line)) break;
    fclose(f);
    return 1;
}
