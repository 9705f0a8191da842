// postscript.h — the knot drawn as a PostScript picture.
// Only the entry point stands so far; it refuses until the writer is built.
#pragma once

#include <cstdio>

// writes the current knot as PostScript under the name (scale 0.0 picks the default scale);
// complains and writes nothing while the writer is not built
void output_knot_as_PostScript(const char* name, const char* a, const char* b, double scale, int flag);
// sets the PostScript defaults (through "psop" command lines once that command exists)
void init_PostScript_options();
// the EPS comment block: version line, title, creator, about lines, creation date (UTC), bounding box, pages
void output_comments(FILE* stream, const char* title, int llx, int lly, int urx, int ury);
