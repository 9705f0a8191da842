// aliases.cpp — aliases.
#include "command/aliases.h"

// No alias can be defined yet, so no command word is one.
bool alias(bool, char[][260], int*, double*, unsigned char*, int) { return false; }
