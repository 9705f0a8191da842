// postscript_commands.cpp — the commands of DISPATCH_postscript: `psout` writes the knot as an EPS
// picture, `pdfout` as a PDF through the converter, `psoption` sets the PostScript options and
// `pspattern` the pattern of psmode 5.
#include "command/export/postscript_commands.h"

#include <cstring>

#include "export/postscript_driver.h"
#include "export/postscript_options.h"
#include "export/postscript_patches.h"
#include "export/postscript_pdf.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"

namespace {
void psout_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    output_knot_as_PostScript(npar >= 1 ? words[1] : "", npar >= 2 ? words[2] : "", npar >= 3 ? words[3] : "",
                              npar >= 2 ? reals[1] : 0.0, npar);
}

void pdfout_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // the converter path names a program to run later: a knot file's embedded line may not set it either
    if (run_securely) {
        complain("!secure mode: no outside program is started");
        return;
    }
    if (npar >= 1 && strcmp(words[1], "-path") == 0) {
        if (npar == 1) output_it("path is `%s'\n", eps2pdf_converter_path.c_str());
        else eps2pdf_converter_path = words[2];
        return;
    }
    output_knot_as_PDF(npar >= 1 ? words[1] : nullptr);
}

void psoption_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    set_PostScript_option(words, npar);
}

void pspattern_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    set_ps_pattern_patch(npar >= 1 ? words[1] : "", npar);
}
}  // namespace

void DISPATCH_postscript() {
    commandDispatch::addCallback("psout", psout_command);
    commandDispatch::addCallback("pdfout", pdfout_command);
    commandDispatch::addCallback("psoption,psop", psoption_command);
    commandDispatch::addCallback("pspattern,pspat", pspattern_command);
}
