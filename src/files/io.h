// io.h — the knot-file module's shared state (what a loaded file hands to the next reset, the last file
// loaded), metadata pairs, parameter scripts, and the registration of the file commands.
#pragma once

#include "files/metadata.h"
#include "foundation/registry.h"

// numerator and denominator of the rational knot the loaded knot was built from (0, 0 when none)
extern int rational_knot_value[2];
// iteration count read from a file; the next reset copies it into par_iteration and zeroes it
extern int reset_par_iteration_value;
// 1: the next reset sets every reciprocal mass to 1; a file's mass section clears it for one reset
extern int rmasses_set_to_1;
// the name of the last knot file loaded (heap text), null before any load
extern char* last_file_loaded;

// adds or replaces one pair of the current knot's metadata (metasClassic)
void add_meta_name_value(const char* name, const char* value);
// the same with the number as "%f" text
void add_meta_name_value(const char* name, double value);


// the `read` command with further words: runs the script words[1] found along the read path, each
// name of its "% PARAM " line replaced in the other lines by the matching word from words[2] on;
// stops at a line that is exactly "exit"
void executeFileWithParameters(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// registers the knot-file commands (`load`, `save`, `osave`, `getnews`, `ca`, `file`, `name`, `nload`, ...)
void DISPATCH_io();
