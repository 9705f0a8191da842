// star_commands.cpp — `star` and `stargaze`.
#include "command/workbench/star_commands.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/registry.h"
#include "workbench/stars.h"

namespace {
// the first load, retried while the file is missing; false when it is missing now
bool load_catalogue_once() {
    if (bsc5_loaded) return true;
    // Without a resource directory the catalogue is looked for in the current folder.
    bsc5_path = std::string(nodarium_resource_directory ? nodarium_resource_directory : ".") + "/BSC5.bin";
    FILE* probe = fopen(bsc5_path.c_str(), "rb");
    if (!probe) {
        complain(("BSC5 catalogue not found at `" + bsc5_path + "'").c_str());
        complain("stars are not available!");
        return false;
    }
    fclose(probe);
    // The flag is raised before parsing, so a file that opens but fails to parse is complained
    // about once. Later calls return at the top and work with the empty catalogue set in the
    // handler below.
    bsc5_loaded = true;
    try {
        bsc5_catalog = loadBSC5File(bsc5_path);
    } catch (const std::exception& e) {
        bsc5_catalog = BSC5Catalog();
        complain(("!" + std::string(e.what())).c_str());
        return true;
    }
    print_bsc5_summary(bsc5_catalog);
    return true;
}

void star(char[][command_word_size], int*, double* reals, unsigned char* types, int npar) {
    if (!load_catalogue_once()) return;
    // One argument of either numeric type is accepted, and its value is taken from reals in both
    // cases. The catalogue is loaded before the arguments are looked at, so even the usage text
    // depends on the file being found.
    if (npar == 1 && (types[0] & (PAR_INT | PAR_REAL))) star_old(reals[0]);
    else if (npar == 0) output_it("usage:\n");
}

void stargaze(char[][command_word_size], int*, double*, unsigned char*, int) {
    output_it("something interesing to do with stars...\n");
}
}  // namespace

void DISPATCH_astro() {
    commandDispatch::addCallback("star", star);
    commandDispatch::addCallback("stargaze,Stargaze", stargaze);
}
