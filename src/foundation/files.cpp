// files.cpp — opening files by name.
#include "foundation/files.h"

#include <cstring>

#include "foundation/complain.h"

// The folder lists are not built yet; until they are, every list is the working folder alone.
int open_file(const char* name, const char* mode, FILE** stream) {
    char m[4];
    snprintf(m, sizeof m, "%s", mode);
    if (m[0] == 'x') m[0] = 'r';
    if (FILE* f = fopen(name, m)) {
        *stream = f;
        return 1;
    }
    complain("!can't open file `%s'", name);
    return 0;
}
