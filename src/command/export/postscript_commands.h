// postscript_commands.h — psout, pdfout, psoption and pspattern over export/postscript*.h.
#pragma once

// registers psout, pdfout, psoption (psop) and pspattern (pspat)
void DISPATCH_postscript();
