// construct.cpp — the constructions.
#include "construct/construct.h"

int spooling_enabled = 0;
