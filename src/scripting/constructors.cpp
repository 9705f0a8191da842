// constructors.cpp — outside constructor programs.
#include "scripting/constructors.h"

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "platform/outside_program.h"

// Runs an outside program in numbered passes and feeds what it prints to run_line.
// find_constructor turns the name into a path for both whereis_constructor and run_constructor.
// Output lines that begin with '%' steer the run itself: they identify the program, ask for
// another pass or keep the temporary files.
char* constructorBaseName = nullptr;

namespace {
std::string program_name(const std::string& name) { return "ND-cons-" + name; }

std::string standard_location(const std::string& name) {
    return std::string(nodarium_resource_directory ? nodarium_resource_directory : "") + "/linux/" +
           program_name(name);
}

void complain_not_found(const std::string& name) {
    complain("!constructor `%s' not found in path", program_name(name).c_str());
}
}  // namespace

std::string find_constructor(const std::string& name) {
    FILE* stream = nullptr;
    // The flag must be set before the search, since the path is taken from `comment` afterwards.
    // The opened stream only shows that the file was found, and is closed at once.
    write_found_file_into_comment = 1;
    if (!open_file_silently(program_name(name).c_str(), "x", &stream)) return "";
    fclose(stream);
    return comment;
}

void whereis_constructor(const char* name) {
    const std::string path = find_constructor(name);
    if (path.empty()) {
        complain_not_found(name);
        return;
    }
    output_long_text("Constructor `" + std::string(name) + "' executable is `" + path + "'\n");
    const std::string standard = standard_location(name);
    if (standard != path) output_long_text("Standard location is `" + standard + "'.\n");
}

void run_constructor(const std::string& name, const std::vector<std::string>& arguments) {
    if (run_securely) {
        complain("!secure mode: no outside program is started");
        return;
    }
    bool remove_temporary = constructorBaseName == nullptr;
    const std::string path = find_constructor(name);
    if (path.empty()) {
        complain_not_found(name);
        return;
    }
    char base[400];
    // The base name is chosen once, before the loop, so each pass gets the same one and can find
    // files that an earlier pass wrote under it.
    if (constructorBaseName) snprintf(base, sizeof base, "%s", constructorBaseName);
    else unique_file_name(base);

    for (int pass = 0;;) {
        std::vector<std::string> argv = {path, base, std::to_string(pass)};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        ProgramPipe program;
        if (!program.start(argv)) {
            complain("!can't open output pipe!");
            break;
        }
        char line[555];
        // With no output at all the line is made empty, so the header test below fails cleanly
        // instead of reading an unset buffer.
        if (!fgets(line, sizeof line, program.output())) line[0] = 0;
        if (strncmp(line, "% Nodarium", 10) != 0) {
            clobber_newlines(line);
            complain("!constructor failed, returning: %s", line);
            break;
        }
        // A header with nothing after it ends the run, as no further pass can have been asked for.
        if (!fgets(line, sizeof line, program.output())) break;
        pass++;
        bool again = false;
        // The first line after the header has already been read, hence the test at the end. Other
        // '%' lines are passed over without being run.
        do {
            if (line[0] == '%') {
                if (!strncmp(line, "% run again", 11)) again = true;
                else if (!strncmp(line, "% no temp files", 15)) remove_temporary = false;
            } else {
                run_line(static_cast<const char*>(line));
            }
        } while (fgets(line, sizeof line, program.output()));
        program.close();
        if (!again) break;
    }
    // The breaks above lead here too, so temporary files are also removed after a failed pass.
    if (remove_temporary) remove_temporary_files(base);
    else if (constructorBaseName) run_line("echo *** not removing temporary files");
}
