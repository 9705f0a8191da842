// native_bknot.h — the native knot file read into and written from any builder object (BKnot), without
// touching the current knot. Only the entry points stand so far.
#pragma once

#include <cstdio>
#include <string>

#include "model/builders.h"

class Knot;

// receives every message of the builder reader; does nothing until a user installs a printer
extern void (*nativeIO_complaint)(const std::string& text);

// reads a whole native file into knot; false after a message through nativeIO_complaint
bool loadBKnotFromFile(FILE* stream, BKnot* knot);
// writes knot as a native file in the given coordinate form
bool saveBKnotToFile(FILE* stream, BKnot* knot, NDCompFormat format);

// reads one native file into knot through the builder; 1 when it reached its end marker, else 0
int loadKnotFromFile(FILE* stream, Knot* knot);
// writes knot as a native file in the given coordinate form
void saveKnotToFile(FILE* stream, Knot* knot, NDCompFormat format);
