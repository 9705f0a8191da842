// catalogue_fix_commands.cpp — the `cat fix` editing aid for the knot table: it composes the line that
// loads the entry with its operations applied, shows it and runs it as the user would.
#include "command/files/catalogue_fix_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"

namespace {
// bits: 1 refl x, 2 refl y, 4 refl z, 8 swap 0 1, 16 revbeads 0, 32 revbeads 1
int operations = 0;
// the table entry being fixed; 0 for none
int current_entry = 0;
// the last line built, kept until the next
std::string last_line;

constexpr struct {
    char option;
    int bit;
    const char* command;
} steps[] = {{'x', 1, ";refl x"}, {'y', 2, ";refl y"},     {'z', 4, ";refl z"},
             {'s', 8, ";swap 0 1"}, {'0', 16, ";revbeads 0"}, {'1', 32, ";revbeads 1"}};

void write_operations() {
    if (current_entry == 0) {
        output_it("nothing to do\n");
        return;
    }
    char file[32];
    snprintf(file, sizeof file, "op/%03d.txt", current_entry);
    if (writing_refused(file)) return;
    bool refused = false;
    FILE* f = open_for_replacing(file, "w", &refused);
    if (!f) {
        if (refused) return;
        complain("!couldn't open file for write");
        return;
    }
    fprintf(f, "%d\n", operations);
    if (!close_file(f)) return;
    char text[80];
    snprintf(text, sizeof text, "%d written to file %s\n", operations, file);
    output_it(text);
}
}  // namespace

void catalogueFix(const char* option, int n) {
    bool known = false;
    if (option && strlen(option) == 1)
        for (const auto& s : steps)
            if (option[0] == s.option) {
                operations ^= s.bit;
                known = true;
            }
    if (!known && option && strcmp(option, "n") == 0) {
        operations = 0;
        current_entry = n;
        known = true;
    } else if (!known && option && strcmp(option, "r") == 0) {
        operations = 0;
        known = true;
    } else if (!known && option && strcmp(option, "w") == 0) {
        write_operations();
        return;
    }
    if (!known) {
        complain("!unknown option `%s'", option ? option : "");
        return;
    }
    output_it("operations = %d\n", operations);
    if (current_entry == 0) {
        output_it("nothing to do\n");
        return;
    }
    last_line = "knot number " + std::to_string(current_entry);
    for (const auto& s : steps)
        if (operations & s.bit) last_line += s.command;
    last_line += ";fitto 11";
    output_it(last_line + "\n");
    char line[input_line_size];
    snprintf(line, sizeof line, "%s", last_line.c_str());
    run_line(line);
}

void catalogue(char words[][command_word_size], int* ints, double*, unsigned char*, int) {
    if (!scom(words[1], "fix")) {
        complain("!unknown option `%s'", words[1]);
        return;
    }
    catalogueFix(words[2], ints[2]);
}

void DISPATCH_catalogue() { commandDispatch::addCallback("cat", catalogue); }
