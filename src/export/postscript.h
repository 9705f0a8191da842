// postscript.h — PostScript and PDF pictures of the knot and their options.
// Only the defaults that start-up and reset set stand so far.
#pragma once

// sets the PostScript defaults (through "psop" command lines once that command exists)
void init_PostScript_options();
