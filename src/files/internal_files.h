// internal_files.h — in-memory text files: scripts written and run without touching the disk.
// Only the emptying of the set stands so far.
#pragma once

// removes every in-memory text file
void initInternalFiles();
