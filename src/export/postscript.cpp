// postscript.cpp — the knot as PostScript.
#include "export/postscript.h"

#include "foundation/complain.h"

void output_knot_as_PostScript(const char* name, const char*, const char*, double, int) {
    // refuse plainly rather than pretend a file was written
    complain("!can't write `%s': PostScript output is not built yet", name);
}

// The PostScript options are set through the `psop` command, which is not built yet: there is nothing
// to set, and issuing its lines now would only be refused as unknown commands.
void init_PostScript_options() {}
