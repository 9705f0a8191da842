// internal_files.cpp — in-memory text files.
#include "files/internal_files.h"

#include <cstring>
#include <unordered_map>

#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/line_runner.h"
#include "foundation/console.h"
#include "foundation/run_flags.h"
#include "platform/opener.h"

namespace {
// Keeps lists of text lines in memory and runs them as commands. One table leads from a descriptor
// to its file, the other from a name to the descriptor that name got last, and the calls that take
// a name look up this number first. A file has to be created before a line can be added, and a run
// hands its lines one by one to the program's line runner.
std::unordered_map<int, InternalFile> files;
std::unordered_map<std::string, int> names;
int descriptor_counter = 0;
// the parameter reset forgets every in-memory text file (the descriptor counter keeps counting)
const bool reset_registered = (CommonUtilities::addResetCallback(initInternalFiles), true);

void run_line(const std::string& line) {
    // a line longer than the decoder's buffer is refused whole, as any typed line is
    if (refuse_long_line(line.size())) return;
    // The runner takes a writable array of input_line_size bytes; the zeros that fill it up also
    // end the text.
    std::vector<char> text(line.begin(), line.end());
    text.resize(input_line_size, 0);
    ::run_line(text.data());
}
}  // namespace

void InternalFile::execute() const {
    // a copy: a line may write to or empty the tables while the lines run
    const std::vector<std::string> copy = lines;
    for (const std::string& line : copy) {
        if (line == "exit") break;
        run_line(line);
    }
}

int fopenInt(const char* name) {
    const int d = ++descriptor_counter;
    files[d] = InternalFile{name, {}, true};
    // Creating a name a second time points it at the new file, while the older file stays in the
    // table and can still be written through its own descriptor.
    names[name] = d;
    return d;
}

int fpIntFromFileName(const char* name) {
    auto found = names.find(name);
    if (found == names.end()) {
        complain("!can't find internal file `%s'", name);
        return 0;
    }
    return found->second;
}

void fprintfInt(int descriptor, const char* text) {
    auto found = files.find(descriptor);
    if (found == files.end() || !found->second.open) {
        complain("!internal file `%s' is closed", found == files.end() ? "" : found->second.name.c_str());
        return;
    }
    found->second.lines.emplace_back(text);
}

void fprintfInt(const char* name, const char* text) {
    const int d = fpIntFromFileName(name);
    if (d != 0) fprintfInt(d, text);
}

void fcloseInt(int descriptor) {
    auto found = files.find(descriptor);
    if (found != files.end()) found->second.open = false;
}

void fcloseInt(const char* name) {
    const int d = fpIntFromFileName(name);
    if (d != 0) fcloseInt(d);
}

int executeInt(const char* name) {
    auto found = names.find(name);
    // The descriptor is checked as well, because files[...] below would add an empty entry for a
    // number that is not there.
    if (found == names.end() || !files.count(found->second)) {
        complain("!can't find internal file `%s'", name);
        return 0;
    }
    const InternalFile file = files[found->second];
    file.execute();
    return 1;
}

void initInternalFiles() {
    files.clear();
    names.clear();
}

void openTextFile(const char* name) {
    if (run_securely) {
        complain("!secure mode: no outside program is started");
        return;
    }
    output_long_text(std::string(opener_program()) + " " + name + "\n");
    open_local_file(name);
}

