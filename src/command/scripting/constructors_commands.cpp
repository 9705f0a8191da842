// constructors_commands.cpp — `construct` and `whereis`.
#include "command/scripting/constructors_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "scripting/constructors.h"

// Runs constructors by name and finds files along the read path. `construct` treats its first word
// as an option only when exactly one more argument follows; otherwise that word is the
// constructor's name, and `construct knot 3 1` passes the arguments 3 and 1.
void construct(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar < 1) {
        complain("!needs some parameters");
        return;
    }
    if (npar == 2 && scom(words[1], "-whereis")) {
        whereis_constructor(words[2]);
        return;
    }
    if (npar == 2 && scom(words[1], "-basename")) {
        free(constructorBaseName);
        // The name is a heap copy owned by this global, so the old one is freed before it is
        // replaced.
        constructorBaseName = strdup(words[2]);
        return;
    }
    std::vector<std::string> arguments;
    for (int k = 2; k <= npar; k++) arguments.push_back(words[k]);
    run_constructor(words[1], arguments);
}

void whereis(char words[][command_word_size], int*, double*, unsigned char*, int) {
    FILE* stream = nullptr;
    // Set before the call, this makes open_file leave the path it found in comment, which is
    // printed below; the file itself is closed unread.
    write_found_file_into_comment = 1;
    if (!open_file(words[1], "r", &stream)) return;
    fclose(stream);
    output_long_text(std::string(comment) + "\n");
}

void DISPATCH_auxcons() {
    commandDispatch::addCallback("construct,cons", construct);
    commandDispatch::addCallback("whereis", whereis);
}
