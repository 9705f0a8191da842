// version_commands.cpp — `prompt`, `version` and `arch`.
#include "command/foundation/version_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/version.h"

namespace {
// printed after the build machine's label
const char* second_machine_string = " ";

// Formats into the shared output_buffer, so a longer text is cut at its size and no argument may
// point into that buffer. The spare arguments default to empty text, which a format with fewer
// conversions ignores.
void print(const char* format, const char* a, const char* b = "", const char* c = "") {
    snprintf(output_buffer, sizeof output_buffer, format, a, b, c);
    output_it(output_buffer);
}
}  // namespace

void prompt_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    program_prompt = npar >= 1 ? words[1] : "";
}

void version_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // Options are looked at only when exactly one word is given; with two or more the full report
    // below is printed.
    if (npar == 1) {
        if (strcmp(words[1], "s") == 0) {
            snprintf(output_buffer, sizeof output_buffer, "%d %s\n", nodarium_build_number, cpuType);
            output_it(output_buffer);
        } else if (strcmp(words[1], "where") == 0) {
            output_it("a workshop of knots\n");
        } else {
            print("unknown option `%s'\n", words[1]);
        }
        return;
    }
    char build[32];
    snprintf(build, sizeof build, "build %d", nodarium_build_number);
    // The bracket opened here is closed by the ")" printed below, which leaves room for the
    // processor type between them.
    snprintf(output_buffer, sizeof output_buffer, "%s %.3f (%s%s", "Nodarium", nodarium_version_number, build,
             nodarium_os_id);
    output_it(output_buffer);
    // Fewer than three characters are not worth showing: "x86" is printed after a blank, an empty
    // text is left out.
    if (strlen(cpuType) >= 3) print(" %s", cpuType);
    output_it(")\n");
    print("Compiled at %s on %s %s\n", build_date_text(), buildMachine().c_str(), second_machine_string);
    // Either folder may still be null, and a std::string must not be built from null, so empty
    // text stands in.
    output_long_text(std::string("Nodarium Home Directory: ") + (nodarium_home ? nodarium_home : "") + "\n");
    output_long_text(std::string("Nodarium Resource Directory: ") +
                     (nodarium_resource_directory ? nodarium_resource_directory : "") + "  \n");
}

void arch_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    output_it("Linux");
    print(" %s\n", cpuType);
}

void DISPATCH_version() {
    commandDispatch::addCallback("prompt", prompt_command);
    commandDispatch::addCallback("version,vers", version_command);
    commandDispatch::addCallback("arch", arch_command);
}
