// native_bknot.cpp — the builder reader and writer of the native knot file.
#include "files/native_bknot.h"

namespace {
void say_nothing(const std::string&) {}
}  // namespace

void (*nativeIO_complaint)(const std::string& text) = say_nothing;

// The section readers come with the native file; until then no file is taken for one.
bool loadBKnotFromFile(FILE* stream, BKnot* knot) {
    (void)stream;
    (void)knot;
    nativeIO_complaint("not a Nodarium 1.0 file");
    return false;
}

// The section writers come with the native file; until then nothing is written and false says so.
bool saveBKnotToFile(FILE* stream, BKnot* knot, NDCompFormat format) {
    (void)stream;
    (void)knot;
    (void)format;
    return false;
}
