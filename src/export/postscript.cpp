// postscript.cpp — the knot as PostScript.
#include "export/postscript.h"

#include "foundation/complain.h"
#include "foundation/text_helpers.h"

void output_knot_as_PostScript(const char* name, const char*, const char*, double, int) {
    // refuse plainly rather than pretend a file was written
    complain("!can't write `%s': PostScript output is not built yet", name);
}

// The PostScript options are set through the `psop` command, which is not built yet: there is nothing
// to set, and issuing its lines now would only be refused as unknown commands.
void init_PostScript_options() {}

void output_comments(FILE* stream, const char* title, int llx, int lly, int urx, int ury) {
    char date[64];
    UTC(date, sizeof date);
    fprintf(stream, "%%!PS-Adobe-2.0 EPSF-2.0\n");
    fprintf(stream, "%%%%Title: %s\n", title);
    fprintf(stream, "%%%%Creator: Nodarium\n");
    fprintf(stream, "%%%%For: the Nodarium project\n");
    fprintf(stream, "%%%%Nodarium: knots built, viewed, relaxed and measured\n");
    fprintf(stream, "%%%%Nodarium: drawn by the program's own PostScript writer\n");
    fprintf(stream, "%%%%CreationDate: %s\n", date);
    fprintf(stream, "%%%%BoundingBox: %d %d %d %d\n", llx, lly, urx, ury);
    fprintf(stream, "%%%%Pages: 1\n");
    fprintf(stream, "%%%%EndComments\n\n");
}
