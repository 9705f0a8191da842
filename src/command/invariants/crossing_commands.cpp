// crossing_commands.cpp — the `crossing` command.
#include "command/invariants/crossing_commands.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "command/invariants/dowker_commands.h"
#include "command/invariants/linking_commands.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/registry.h"
#include "invariants/crossings.h"

namespace {
// the table on standard output, or into the file name with ".txt" added unless it ends so
void write_crossing_info(const char* name, int npar) {
    if (npar < 1) {
        write_xing_table(stdout, true);
        // The table goes through stdio's buffer, so it is flushed to appear at once.
        fflush(stdout);
        return;
    }
    char file[300];
    const size_t n = strlen(name);
    // The length test keeps the pointer from starting before the name. Case is ignored: `knot`
    // becomes `knot.txt`, while `knot.TXT` stays as it is.
    const bool has_txt = n >= 4 && strcasecmp(name + n - 4, ".txt") == 0;
    snprintf(file, sizeof file, "%s%s", name, has_txt ? "" : ".txt");
    FILE* stream = nullptr;
    if (!open_file(file, "w", &stream) || !stream) return;
    write_xing_table(stream, false);
    // Buffered text may reach the disk only at the close, so a failure here, such as a full disk,
    // suppresses the success message.
    if (fclose(stream) != 0) return;
    snprintf(output_buffer, sizeof output_buffer, "crossing info written to file `%s'\n", file);
    output_it(output_buffer);
}

void crossing_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    write_crossing_info(words[1], npar);
}
}  // namespace

// Also registers the linking and Dowker commands, so a start-up that calls this needs no separate
// calls for them.
void DISPATCH_xing() {
    commandDispatch::addCallback("crossing,crossings", crossing_command);
    register_linking_commands();
    register_dowker_commands();
}
