// knot_name.cpp — the current knot's name.
#include "model/knot_name.h"

#include "foundation/text_helpers.h"

char* knot_name = nullptr;

void name_the_knot(const char* name) { allocate_string(&knot_name, name); }
