// zoos.cpp — the table of zoos and the `zoo` command.
#include "files/zoos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "command/arguments.h"
#include "foundation/line_runner.h"
#include "files/native_bknot.h"
#include "files/table.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/strings.h"
#include "model/arrays.h"

std::map<std::string, Zoo> zoo;
Zoo* currentZoo = nullptr;
bool zoo_show_labels = false;
bool progressive_zoo = false;

namespace {

namespace fs = std::filesystem;

// the number of the next zoo made without a name; never reset
int zoo_name_counter = 1;

// the builder reader's messages: errors through the complaint channel, the rest as lines
void print_native_message(const std::string& text) {
    if (!text.empty() && text[0] == '!')
        complain(text.c_str());
    else
        output_it(text + "\n");
}

void say(const std::string& text) { output_it(text); }

// an empty zoo under name, replacing one of that name, made current
Zoo& create_zoo(const std::string& name) {
    Zoo& z = zoo[name];
    z.name = name;
    z.cells.clear();
    currentZoo = &z;
    say("created zoo `" + name + "'\n");
    return z;
}

bool have_current_zoo() {
    if (currentZoo) return true;
    complain("!no current zoo");
    return false;
}

bool current_zoo_has_cells() {
    if (!have_current_zoo()) return false;
    if (!currentZoo->cells.empty()) return true;
    complain("!current zoo has no cells");
    return false;
}

void zoo_test() {
    Zoo z;
    z.name = "basic";
    for (int i = 1; i <= 36; i++) {
        char name[table_name_size];
        if (!rolfsen_table(i, nullptr, nullptr, nullptr, name)) continue;
        FILE* f = nullptr;
        if (!open_file(name, "r", &f)) continue;
        ZooCell cell;
        cell.name = name;
        loadBKnotFromFile(f, &cell.knot);
        fclose(f);
        z.cells.push_back(std::move(cell));
    }
    zoo["basic"] = std::move(z);
    currentZoo = &zoo["basic"];
}

void zoo_list(const char words[][command_word_size], int npar) {
    if (zoo.empty()) {
        say("no zoos\n");
        return;
    }
    if (npar == 2) {
        const Zoo* z = findZoo(words[2]);
        if (!z) return;
        say("Zoo " + z->name + "\n");
        for (const ZooCell& c : z->cells)
            say(c.name + ": " + plural(c.knot.numEdges(), "edge") + ", " + plural(c.knot.numFilaments(), "filament") + "\n");
        return;
    }
    for (const auto& [name, z] : zoo) say(name + ": " + plural(static_cast<int>(z.cells.size()), "cell") + "\n");
}

void zoo_load(const char* word, bool is_integer, int index) {
    if (!current_zoo_has_cells()) return;
    const int count = static_cast<int>(currentZoo->cells.size());
    const ZooCell* cell = nullptr;
    if (is_integer) {
        if (index < 0 || index >= count) {
            std::string text = "!invalid index " + std::to_string(index);
            if (index > 0) text += ", zoo has only " + plural(count, "cell");
            complain(text.c_str());
            return;
        }
        cell = &currentZoo->cells[static_cast<size_t>(index)];
    } else {
        for (const ZooCell& c : currentZoo->cells)
            if (c.name == word) {
                cell = &c;
                break;
            }
        if (!cell) {
            const std::string text = "!zoo `" + currentZoo->name + "' has no cell with name `" + word + "'";
            complain(text.c_str());
            return;
        }
    }
    if (!cell->createCommand.empty()) {
        say("would use command `" + cell->createCommand + "' to create the cell's knot\n");
        return;
    }
    cell->knot.copyToClassic();
}

void zoo_dir(const char* folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        complain("!directory `%s' does not exist", folder);
        return;
    }
    if (!fs::is_directory(folder, ec)) {
        complain("!`%s' is not a directory", folder);
        return;
    }
    // the file system lists in no fixed order; the zoo takes its files in byte order of their names
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) entries.push_back(it->path());
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    Zoo& z = create_zoo(folder);
    for (const fs::path& p : entries) {
        const std::string path = p.string();
        FILE* f = fopen(path.c_str(), "rb");
        if (!f) continue;
        ZooCell cell;
        par_silent = 1;
        const int ok = loadKnotFromFile(f, &cell.knot);
        par_silent = 0;
        fclose(f);
        if (ok) {
            z.cells.push_back(std::move(cell));
            say("added `" + path + "' to zoo\n");
        } else {
            say("ignoring `" + path + "'\n");
        }
    }
}

void zoo_movie(const char* file, int npar) {
    if (!current_zoo_has_cells()) return;
    if (npar != 2) {
        say("Usage: zoo movie MOVIE-FILE\n");
        return;
    }
    FILE* f = nullptr;
    if (!open_file(file, "w", &f)) return;
    for (ZooCell& c : currentZoo->cells) saveKnotToFile(f, &c.knot, NDCompFloat);
    fclose(f);
    say(std::string("exported movie to file `") + file + "'\n");
}

}  // namespace

void zooInit() {
    zoo.clear();
    currentZoo = nullptr;
}

Zoo* findZoo(const std::string& name) {
    const auto it = zoo.find(name);
    if (it != zoo.end()) return &it->second;
    complain("!no zoo with name `%s'", name.c_str());
    return nullptr;
}

// npar counts the argument words with the sub-command
void newzoo(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    static bool hook_installed = false;
    if (!hook_installed) {
        nativeIO_complaint = print_native_message;
        hook_installed = true;
    }
    const char* sub = words[1];
    const char* word = words[2];
    if (strcmp(sub, "init") == 0) {
        zooInit();
    } else if (strcmp(sub, "test") == 0) {
        zoo_test();
    } else if (strcmp(sub, "stest") == 0) {
        char line[] = "<75trefoils.nds";
        run_line(line);
    } else if (strcmp(sub, "list") == 0) {
        zoo_list(words, npar);
    } else if (strcmp(sub, "load") == 0) {
        zoo_load(word, types[1] == PAR_INT, ints[1]);
    } else if (strcmp(sub, "create") == 0) {
        if (npar != 2) {
            say("Usage: zoo create CREATE-COMMAND\n");
        } else if (have_current_zoo()) {
            ZooCell cell;
            cell.createCommand = word;
            currentZoo->cells.push_back(std::move(cell));
            say(std::string("create command `") + word + "' added to zoo `" + currentZoo->name + "'\n");
        }
    } else if (strcmp(sub, "dir") == 0) {
        if (npar != 2)
            say("Usage: zoo dir DIRECTORY-PATH\n");
        else
            zoo_dir(word);
    } else if (strcmp(sub, "2sap") == 0) {
        if (npar < 2) say("Usage: zoo 2sap fileName zooName\n       zoo 2sap fileName\n");
    } else if (strcmp(sub, "sequence") == 0) {
        if (npar == 2 || npar == 3)
            say(std::string("Loaded `") + word + "' into zoo `" + (npar == 3 ? words[3] : word) + "'\n");
        else
            say("Usage: zoo sequence fileName zooName\n       zoo sequence fileName\n");
    } else if (strcmp(sub, "new") == 0) {
        if (npar == 2)
            create_zoo(word);
        else
            create_zoo("zoo" + std::to_string(zoo_name_counter++));
    } else if (strcmp(sub, "add") == 0) {
        if (number_of_components < 1) {
            complain("!nothing to add");
        } else if (have_current_zoo()) {
            ZooCell cell;
            cell.name = npar == 2 ? word : "cell";
            cell.knot.copyFromClassic();
            currentZoo->cells.push_back(std::move(cell));
            if (par_verbose >= 2) say("current knot added to zoo `" + currentZoo->name + "'\n");
        }
    } else if (strcmp(sub, "set") == 0) {
        if (npar != 2) {
            say("Usage: zoo set ZOO-NAME\n");
        } else if (Zoo* z = findZoo(word)) {
            currentZoo = z;
            say("current zoo set to `" + z->name + "'\n");
        }
    } else if (strcmp(sub, "s") == 0) {
    } else if (strcmp(sub, "f") == 0) {
        FILE* f = nullptr;
        Knot k;
        const bool ok = open_file(word, "r", &f) && loadBKnotFromFile(f, &k);
        if (f) fclose(f);
        if (ok)
            k.copyToClassic();
        else
            say("*****  no...  :-(  *****\n");
    } else if (strcmp(sub, "movie") == 0) {
        zoo_movie(word, npar);
    } else {
        complain("!unknown option `%s'", sub);
    }
}

void DISPATCH_newzoo() { commandDispatch::addCallback("zoo", newzoo); }
