// accumulation.cpp — the accumulation buffer.
#include "scene/accumulation.h"

int use_accumulation_buffer = 0;
