// export_pattern.h — what every exporter that draws through the writer styles shares: the quad total
// the progress display reads, the twist fix before a tube export, the progress step of the writers
// and the file-name rules of the formats.
#pragma once

#include <cstddef>
#include <cstdio>

// the number of quads the running export expects; only the progress display reads it
extern int total_number_of_things;

// with `smart` on: says so, fixes the twist of every closed component (flag set: aligned for export);
// the fix hears the interrupt (false: stopped, the component it was measuring unchanged). A writer
// that goes on regardless meets the held stop at its file's first look.
bool fix_twist_if_smart(int flag);
// a writer's progress: quad k (counted from 0) shows k + 1 of total_number_of_things when k is a
// multiple of step; with a display at most four times a second, so the Command Window keeps up
void export_progress(int k, int step = 102);
// true when name ends with suffix, ignoring case
bool has_suffix_igcase(const char* name, const char* suffix);
// name + extension into out, the extension left off when name already ends with it (any case)
void name_with_extension(char* out, size_t size, const char* name, const char* extension);
// writes the text file folder/name byte for byte into stream; false when it cannot be read
bool copy_resource_bytes(const char* name, FILE* stream);
