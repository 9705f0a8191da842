// postscript_file.cpp — the temporary-then-rename picture file.
#include "export/postscript_file.h"

#include <unistd.h>

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"

bool PictureFile::open(const char* target) {
    abandon();
    target_name = target;
    char suffix[40];
    snprintf(suffix, sizeof suffix, ".part%ld", static_cast<long>(getpid()));
    const std::string name = target_name + suffix;
    open_file_complain_when_file_not_found = 0;
    write_found_file_into_comment = 1;
    if (!open_file(name.c_str(), "w", &stream)) {
        stream = nullptr;
        complain("!can't open file `%s'", target);
        return false;
    }
    temporary = comment;
    path = temporary.substr(0, temporary.size() - (name.size() - target_name.size()));
    if (par_noclobber) {
        if (FILE* existing = fopen(path.c_str(), "r")) {
            fclose(existing);
            output_it("file `%s' already exists, ignoring save...\n", path.c_str());
            abandon();
            return false;
        }
    }
    return true;
}

void PictureFile::close_stream() {
    if (stream) fclose(stream);
    stream = nullptr;
}

bool PictureFile::commit() {
    if (temporary.empty()) return false;
    bool ok = true;
    if (stream) {
        ok = !ferror(stream);
        ok = (fclose(stream) == 0) && ok;
        stream = nullptr;
    }
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        unlink(temporary.c_str());
        complain("!can't write file `%s'", target_name.c_str());
    }
    temporary.clear();
    return ok;
}

void PictureFile::abandon() {
    if (stream) {
        fclose(stream);
        stream = nullptr;
    }
    if (!temporary.empty()) unlink(temporary.c_str());
    temporary.clear();
}
