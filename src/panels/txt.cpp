// txt.cpp — the txt objects.
#include "panels/txt.h"

// No txt objects exist yet, so there is nothing ephemeral to delete.
void txtDeleteEphemeral() {}

void txt_init() {}
