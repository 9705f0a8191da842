// io_commands.cpp — the knot-file commands' table, `nload`, and scripts read with parameters.
#include "command/files/io_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command/files/loading_commands.h"
#include "command/files/saving_commands.h"
#include "command/scripts.h"
#include "files/internal_files.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/strings.h"
#include "command/invariants/names_commands.h"
#include "invariants/names.h"

// Parameter scripts run in two passes: the file is read to its end, substituted and closed, and
// only then are its lines run in order, so a script that loads or runs others holds no file open
// meanwhile. The other handlers merely unpack their words, and DISPATCH_io binds them all to
// command words, some handlers under two spellings.
void executeFileWithParameters(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // copied first: the script's lines rewrite the decoded-line record
    const std::string name(words[1]);
    std::vector<std::string> values;
    for (int k = 2; k <= npar; k++) values.emplace_back(words[k]);

    FILE* f = nullptr;
    write_found_file_into_comment = 1;
    if (!open_file(name.c_str(), "r", &f)) return;
    // The first open serves to find the file: the path comes back in the shared `comment`, so it
    // is copied at once, before other work can overwrite it, and the file is reopened by that
    // path.
    const std::string path = comment;
    fclose(f);
    f = open_regular_file(path.c_str(), "r");
    if (!f) {
        complain("!can't open file `%s'", name.c_str());
        return;
    }
    // this run's own lines: a parameter script read from inside this one fills its own list
    std::vector<std::string> lines, names;
    const std::string marker = "% PARAM ";
    std::string line;
    auto take = [&](std::string l) {
        if (l.empty()) return;
        if (l.compare(0, marker.size(), marker) == 0) {
            names = explode(" ", l, false);
            // Splitting `% PARAM a b` gives %, PARAM, a and b; dropping the first two pairs a with
            // words[2] and b with words[3]. The min keeps the erase within a shorter list.
            names.erase(names.begin(), names.begin() + std::min<size_t>(2, names.size()));
        }
        // The shorter list sets the limit, so a name without a value stays as it is. Pairs apply
        // in order to the already changed line: with names a, b and values b, 5, the text a
        // becomes b and then 5.
        for (size_t k = 0; k < names.size() && k < values.size(); k++) {
            // an empty name would match everywhere: it is skipped with its value
            if (names[k].empty()) continue;
            // The search resumes behind the inserted value; replacing x by xx would otherwise find
            // its own result again and never end.
            for (size_t at = l.find(names[k]); at != std::string::npos; at = l.find(names[k], at + values[k].size()))
                l.replace(at, names[k].size(), values[k]);
        }
        lines.push_back(l);
    };
    for (int c; (c = fgetc(f)) != EOF;) {
        if (c == '\n') {
            take(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    // A last line without a newline is still pending here; after a final newline the string is
    // empty and take drops it.
    take(line);
    fclose(f);

    // A refused entry returns without leave_script; once entered, the loop is left by break rather
    // than return so that the two calls stay paired.
    if (!enter_script(name.c_str())) return;
    for (const std::string& l : lines) {
        if (l == "exit") break;
        if (refuse_long_line(l.size())) continue;
        std::vector<char> text(l.begin(), l.end());
        // run_line takes a writable buffer, so each line gets its own copy, zero-filled to the
        // full input size.
        text.resize(input_line_size, 0);
        run_line(text.data());
    }
    leave_script();
}

namespace {
void nload(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    load_and_name_and_output_eps(ints[0], ints[1], ints[2], words[1], npar);
}
}  // namespace

void fileInformation(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 2 && strcmp(words[1], "show") == 0) openTextFile(words[2]);
}

void DISPATCH_io() {
    commandDispatch::addCallback("name", name);
    commandDispatch::addCallback("nload", nload);
    commandDispatch::addCallback("load", load);
    commandDispatch::addCallback("laod", load);
    commandDispatch::addCallback("save", save);
    commandDispatch::addCallback("osave", osave);
    commandDispatch::addCallback("getnews", getnews);
    commandDispatch::addCallback("getnewsud", getnews);
    commandDispatch::addCallback("ca", ca);
    commandDispatch::addCallback("oload", oload);
    commandDispatch::addCallback("file", fileInformation);
}
