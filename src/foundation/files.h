// files.h — opening files by name along the read, write and execute folder lists, and scratch files.
// Every file the program opens by name goes through open_file.
#pragma once

#include <cstdio>

// opens the file: mode "r"/"rb" along the read list, "w"/"wb"/"a"/"ab" along the write list, "x" for
// reading along the execute list; returns 1 and the stream, or complains "!can't open file `%s'" and returns 0
int open_file(const char* name, const char* mode, FILE** stream);
