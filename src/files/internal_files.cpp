// internal_files.cpp — in-memory text files.
#include "files/internal_files.h"

#include "foundation/complain.h"

// No command writes an in-memory text file yet, so every name is unknown.
int executeInt(const char* name) {
    complain("!can't find internal file `%s'", name);
    return 0;
}

// Nothing can have been written yet, so there is nothing to remove.
void initInternalFiles() {}
