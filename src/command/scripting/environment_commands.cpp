// environment_commands.cpp — `syphon`.
#include "command/scripting/environment_commands.h"

#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/run_flags.h"
#include "platform/environment.h"

// Starts Syphon on `start` or a prefix of it; the graphics check comes first, and other words are
// ignored without a reply.
void syphon(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (!doing_graphics) {
        complain("!command only available in graphics mode");
        return;
    }
    if (npar >= 1 && scom(words[1], "start")) Syphon::startSyphon();
}
