// memo.cpp — the typed-line memo.
#include "command/memo.h"

// Nothing is remembered until the Command Window records typed lines, so there is nothing to recall.
void executeFromHistory(const char*) {}
