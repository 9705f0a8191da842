// zoos.cpp — the table of zoos and the `zoo` command.
#include "files/zoos.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/native_bknot.h"
#include "files/table.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/strings.h"
#include "model/arrays.h"

// Keeps named collections of knots in memory and carries out the operations of the zoo command on
// them. One zoo at a time is current, and cells are added to it, loaded from it or exported from
// it. Zoos are filled from table files, from a folder, from the knot in the classic arrays or with
// a command line to be shown later. Loading a cell copies its knot back into the classic arrays.
// Lookups by name go through findZoo, which complains itself, so its callers simply stop on null.
std::map<std::string, Zoo> zoo;
// Points into the zoo map. Entries of a std::map stay where they are when others are added, so the
// pointer holds until its own entry is erased or the map is cleared.
Zoo* currentZoo = nullptr;
int zoo_show_labels = 1;
bool progressive_zoo = false;

namespace {

namespace fs = std::filesystem;

// the number of the next zoo made without a name; never reset
int zoo_name_counter = 1;

void say(const std::string& text) { output_it(text); }

}  // namespace

void print_native_message(const std::string& text) {
    if (!text.empty() && text[0] == '!')
        complain(text.c_str());
    else
        output_it(text + "\n");
}

Zoo& create_zoo(const std::string& name) {
    // A name already in use gives the existing zoo, whose cells are then emptied; pointers to that
    // zoo stay valid.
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
    // A missing zoo has already been complained about, so each failure gives one message.
    if (!have_current_zoo()) return false;
    if (!currentZoo->cells.empty()) return true;
    complain("!current zoo has no cells");
    return false;
}

void zoo_test() {
    Zoo z;
    z.name = "basic";
    // Entries 1 to 36 are the one-component entries of up to eight crossings, since the class
    // counts 1, 1, 1, 2, 3, 7 and 21 add up to 36. Files that cannot be opened are passed over.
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
    // The zoo is built aside and moved in whole, replacing the cells of an earlier one of the same
    // name. The pointer is taken from the map, because the local object ends with this call.
    zoo["basic"] = std::move(z);
    currentZoo = &zoo["basic"];
}

void zoo_list(const char* name) {
    if (zoo.empty()) {
        say("no zoos\n");
        return;
    }
    // A null name asks for one line per zoo; a given name lists the cells of that zoo.
    if (name) {
        const Zoo* z = findZoo(name);
        if (!z) return;
        say("Zoo " + z->name + "\n");
        for (const ZooCell& c : z->cells)
            say(c.name + ": " + plural(c.knot.numEdges(), "edge") + ", " + plural(c.knot.numFilaments(), "filament") + "\n");
        return;
    }
    for (const auto& [name, z] : zoo) say(name + ": " + plural(static_cast<int>(z.cells.size()), "cell") + "\n");
}

void zoo_load_cell(const char* word, bool is_integer, int index) {
    if (!current_zoo_has_cells()) return;
    const int count = static_cast<int>(currentZoo->cells.size());
    const ZooCell* cell = nullptr;
    if (is_integer) {
        // Indexes count from 0. The zoo has at least one cell here, so a refused positive index is
        // too large and the message adds the size, while a negative one gets the short message.
        if (index < 0 || index >= count) {
            std::string text = "!invalid index " + std::to_string(index);
            if (index > 0) text += ", zoo has only " + plural(count, "cell");
            complain(text.c_str());
            return;
        }
        cell = &currentZoo->cells[static_cast<size_t>(index)];
    } else {
        // Names need not be unique within a zoo; the first cell with the name wins.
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
    // A cell made from a command line holds no knot of its own, so the command is shown and the
    // classic arrays stay untouched.
    if (!cell->createCommand.empty()) {
        say("would use command `" + cell->createCommand + "' to create the cell's knot\n");
        return;
    }
    cell->knot.copyToClassic();
}

void zoo_dir(const char* folder) {
    // The error_code forms report file system trouble through ec instead of throwing, so an
    // unreadable folder ends the listing.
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
    // Made after the folder checks, so a mistyped folder neither empties a zoo nor changes the
    // current one. The folder text is the zoo's name, so repeating the command with the same text
    // refills the same zoo.
    Zoo& z = create_zoo(folder);
    for (const fs::path& p : entries) {
        const std::string path = p.string();
        FILE* f = open_regular_file(path.c_str(), "rb");
        if (!f) continue;
        // A new cell for each file keeps whatever a failed load left behind out of the zoo.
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

void zoo_movie(const char* file) {
    FILE* f = nullptr;
    if (!open_file(file, "w", &f)) return;
    for (ZooCell& c : currentZoo->cells) saveKnotToFile(f, &c.knot, NDCompFloat);
    // Buffered data may fail to reach the disk as late as the close, so success is announced after
    // it.
    if (!close_file(f)) return;
    say(std::string("exported movie to file `") + file + "'\n");
}

void zoo_add_create_command(const char* line) {
    if (!have_current_zoo()) return;
    ZooCell cell;
    // The non-empty command is what marks this kind of cell for zoo_load_cell; the knot stays as
    // constructed.
    cell.createCommand = line;
    currentZoo->cells.push_back(std::move(cell));
    say(std::string("create command `") + line + "' added to zoo `" + currentZoo->name + "'\n");
}

void new_zoo(const char* name) {
    if (name)
        create_zoo(name);
    else
        create_zoo("zoo" + std::to_string(zoo_name_counter++));
}

void zoo_add_current_knot(const char* name) {
    // Checked before the current zoo, so with neither a knot nor a zoo the complaint is about the
    // knot.
    if (number_of_components < 1) {
        complain("!nothing to add");
        return;
    }
    if (!have_current_zoo()) return;
    ZooCell cell;
    cell.name = name;
    cell.knot.copyFromClassic();
    currentZoo->cells.push_back(std::move(cell));
    if (par_verbose >= 2) say("current knot added to zoo `" + currentZoo->name + "'\n");
}

void set_current_zoo(const char* name) {
    // An unknown name leaves the current zoo as it was.
    if (Zoo* z = findZoo(name)) {
        currentZoo = z;
        say("current zoo set to `" + z->name + "'\n");
    }
}

void load_through_builder(const char* file) {
    FILE* f = nullptr;
    Knot k;
    // Reads into a local knot, so the classic arrays change just when both the opening and the
    // reading succeed. The file is closed below even when reading fails.
    const bool ok = open_file(file, "r", &f) && loadBKnotFromFile(f, &k);
    if (f) fclose(f);
    if (ok)
        k.copyToClassic();
    else
        say("*****  no...  :-(  *****\n");
}

void zooInit() {
    zoo.clear();
    // Must go with the clearing, which destroys the zoo this pointer refers to.
    currentZoo = nullptr;
}

Zoo* findZoo(const std::string& name) {
    // Uses find rather than the index operator, which would create an empty zoo for each mistyped
    // name.
    const auto it = zoo.find(name);
    if (it != zoo.end()) return &it->second;
    complain("!no zoo with name `%s'", name.c_str());
    return nullptr;
}

