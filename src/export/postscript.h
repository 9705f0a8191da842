// postscript.h — the knot drawn as an Encapsulated PostScript picture, as the view shows it, and the EPS
// comment block other pictures share. The writers' own state is export/postscript_driver.h.
#pragma once

#include <cstdio>

// writes the current knot under the name; style "broken" asks for the broken surface, value is the
// ball-and-stick subdivision limit, text is drawn into every shaded triangle
void output_knot_as_PostScript(const char* file, const char* style, const char* text, double value, int npar);
// the PostScript options back to their defaults (export/postscript_options.h)
void init_PostScript_options();
// the EPS comment block: version line, title, creator, about lines, creation date (UTC), bounding box, pages
void output_comments(FILE* stream, const char* title, int llx, int lly, int urx, int ury);
