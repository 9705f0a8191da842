// metadata.h — the META sections of the native file: one per metadata pair of the current knot.
#pragma once

#include <cstdio>

// writes one META section per pair in list order: tag, length 4 + a + b, a, the name, the value; 1
int save_META_section(FILE* f);
// reads one META section (the stream just after the tag) and adds its pair; 0 after a complaint
int handle_META_section(FILE* f);
