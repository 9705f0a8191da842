// links.cpp — the links to other processes.
#include "scripting/links.h"

// The shared-memory pair, the notifications and the OSC receiver come with the scripting links; until
// then "-shm" only marks the run (prompt and titles) and forks nothing.
void shm_ND_init() {}
void shm_ND_close(int) {}
void setNotifyNames(const char*, const char*) {}
void tearDown_dumpOSC() {}

void notify(const char*, const char*, int) {}
