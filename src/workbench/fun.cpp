// fun.cpp — the effects of the `Fun` command.
#include "workbench/fun.h"

#include "foundation/complain.h"

void fun_stuff(const char*, const char*, int, int, int, int) { complain("!the effects of `Fun' are not built yet"); }
