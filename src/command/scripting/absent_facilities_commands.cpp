// absent_facilities_commands.cpp — `python` and `leap` answer that there is no such facility.
#include "command/scripting/absent_facilities_commands.h"

#include "foundation/complain.h"
#include "foundation/console.h"

namespace {
void python(char[][command_word_size], int*, double*, unsigned char*, int) {
    complain("!Python support not available (yet)");
}
void leap(char[][command_word_size], int*, double*, unsigned char*, int) {
    output_it("not supported in this version of Nodarium\n");
}
}  // namespace

void DISPATCH_python() { commandDispatch::addCallback("python", python); }

void DISPATCH_leap() { commandDispatch::addCallback("leap", leap); }
