// internal_files.cpp — the in-memory text files.
#include "files/internal_files.h"

// No in-memory file can be made yet, so there is nothing to remove.
void initInternalFiles() {}
