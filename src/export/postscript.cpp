// postscript.cpp — PostScript and PDF output.
#include "export/postscript.h"

// The PostScript options are set through the `psop` command, which is not built yet: there is nothing
// to set, and issuing its lines now would only be refused as unknown commands.
void init_PostScript_options() {}
