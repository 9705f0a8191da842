// postscript_file.cpp — the temporary-then-rename picture file.
#include "export/postscript_file.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"

// Keeps one picture stream at a time: open first drops an earlier uncommitted picture, commit
// hands the stream to close_file, and abandon discards whatever was not committed, also from the
// destructor.
bool PictureFile::open(const char* target) {
    abandon();
    write_found_file_into_comment = 1;
    if (!open_file(target, "w", &stream)) {
        stream = nullptr;
        return false;
    }
    path = comment;
    const char* written = replacement_temporary(stream);
    temporary = written ? written : path;
    return true;
}

void PictureFile::close_stream() {
    if (stream) fflush(stream);
}

bool PictureFile::commit() {
    if (!stream) return false;
    FILE* closing = stream;
    // Cleared before close_file runs, so a later abandon cannot touch the same stream again.
    stream = nullptr;
    temporary.clear();
    return close_file(closing) == 1;
}

void PictureFile::abandon() {
    abandon_file(stream);
    stream = nullptr;
    temporary.clear();
}
