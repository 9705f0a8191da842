// internal_files.h — in-memory text files: named lists of lines that program code writes line by line
// and can run as a command script, addressed by a descriptor or by name; and the `file` command.
#pragma once

#include <string>
#include <vector>

#include "foundation/registry.h"

// one in-memory text file
struct InternalFile {
    std::string name;                // its name
    std::vector<std::string> lines;  // its lines, without line ends
    bool open = true;                // lines may still be added

    // runs the lines in order up to, not including, the first line that is exactly "exit"
    void execute() const;
};

// creates an empty open file under the next descriptor (never reused) and points name at it
int fopenInt(const char* name);
// the descriptor name points at, or 0 after "!can't find internal file `%s'"
int fpIntFromFileName(const char* name);
// appends text as one line to an open file; "!internal file `%s' is closed" otherwise
void fprintfInt(int descriptor, const char* text);
void fprintfInt(const char* name, const char* text);
// stops further writes; an unknown descriptor is ignored
void fcloseInt(int descriptor);
void fcloseInt(const char* name);
// runs every line of the file name (open or closed) until a line "exit";
// "!can't find internal file `%s'" when there is none; 1 when it ran, else 0
int executeInt(const char* name);
// removes every in-memory text file; the descriptor counter keeps its value
void initInternalFiles();
// opens the file name in the desktop's editor through the opener, printing what it runs
void openTextFile(const char* name);
