// export_model_commands.cpp — the options of `export` (OBJ with materials) and the idle `slout`.
#include "command/export/export_model_commands.h"

#include <cstring>

#include "export/obj_materials.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"

namespace {
// Options and the file name may come in any order. The settings are globals, so an axis or
// material choice also holds for later exports that do not name one.
void export_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    const char* file = nullptr;
    int names = 0;
    for (int k = 1; k <= npar; k++) {
        const char* w = words[k];
        if (w[0] != '-') {
            file = w;
            // Names are counted so that a second one leads to the usage text instead of silently
            // replacing the first.
            names++;
        } else if (strcmp(w, "-size") == 0) {
            if (k == npar) {
                complain("!expecting a size value");
                return;
            }
            // The word after "-size" is consumed here, so it is not counted as a file name.
            setSize(words[++k]);
        } else if (strcmp(w, "-xup") == 0) {
            export_up_axis = 0;
        } else if (strcmp(w, "-yup") == 0) {
            export_up_axis = 1;
        } else if (strcmp(w, "-zup") == 0) {
            export_up_axis = 2;
        } else if (strcmp(w, "-mat") == 0) {
            export_materials = 1;
        } else if (strcmp(w, "-nomat") == 0) {
            export_materials = 0;
        }
    }
    if (names != 1) {
        output_it("Usage: export [options] FILENAME\n");
        return;
    }
    exportOBJ(file);
    run_line("echo -f");
}
// Accepts any parameters and does nothing; being registered, the word is not reported as an
// unknown command.
void slout_command(char[][command_word_size], int*, double*, unsigned char*, int) {}
}  // namespace

void DISPATCH_exportModel() {
    commandDispatch::addCallback("export", export_command);
    commandDispatch::addCallback("slout", slout_command);
}
