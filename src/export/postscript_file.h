// postscript_file.h — a picture file opened through open_file's write mode: written under a temporary
// name beside its target and renamed over it only when the whole picture was written, so a refused or
// failed picture leaves no file and leaves an old one as it was.
#pragma once

#include <cstdio>
#include <string>

class PictureFile {
public:
    PictureFile() = default;
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;
    ~PictureFile() { abandon(); }

    // opens the target along the write folders (open_file); false after a complaint
    bool open(const char* target);
    // closes the stream, replacing the target; false after a complaint (the old file kept)
    bool commit();
    // flushes the stream, for an outside program to write the temporary file under its name
    void close_stream();
    const std::string& temporary_path() const { return temporary; }
    // closes and removes the temporary file
    void abandon();

    FILE* stream = nullptr;
    std::string path;  // the target's path as found (empty until opened)

private:
    std::string temporary;
};
