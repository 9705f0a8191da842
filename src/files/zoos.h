// zoos.h — zoos: named, ordered collections of knots held in memory, made from the current knot, a folder
// of knot files or the knot table, loaded back one at a time and written out as one movie file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/knot.h"

// one knot of a zoo; a cell with a create command holds no knot but the line that would build it
struct ZooCell {
    std::string name;
    Knot knot;
    std::string createCommand;
};

struct Zoo {
    std::string name;
    std::vector<ZooCell> cells;
};

// every zoo by name, in byte order of the names
extern std::map<std::string, Zoo> zoo;
// the zoo that add, load, list and movie work on; null when none is chosen
extern Zoo* currentZoo;

// empties the table of named zoos and clears the current zoo
void zooInit();
// the zoo of that name, or null after "!no zoo with name `%s'"
Zoo* findZoo(const std::string& name);
// the builder reader's messages: errors through the complaint channel, the rest as lines
void print_native_message(const std::string& text);
// an empty zoo under name, replacing one of that name, made current ("created zoo `%s'")
Zoo& create_zoo(const std::string& name);
// the zoo of that name, or with no name the next numbered one ("zoo1", "zoo2", ...; never reset)
void new_zoo(const char* name);
// true when a zoo is current, else false after "!no current zoo"
bool have_current_zoo();
// true when the current zoo has cells, else false after the complaint
bool current_zoo_has_cells();
// the zoo "basic" of the first 36 table knots found along the read path, made current
void zoo_test();
// lists every zoo with its cell count, or with a name that zoo's cells
void zoo_list(const char* name);
// makes the current zoo's cell (by index when is_integer, else by name) the current knot; a cell with
// a create command says which command it would use instead
void zoo_load_cell(const char* word, bool is_integer, int index);
// a new zoo of the folder's knot files, in byte order of their names
void zoo_dir(const char* folder);
// writes the current zoo's knots to file as one movie file
void zoo_movie(const char* file);
// adds a cell holding only the line that would build its knot to the current zoo
void zoo_add_create_command(const char* line);
// adds the current knot to the current zoo as a cell of that name
void zoo_add_current_knot(const char* name);
// makes the zoo of that name current
void set_current_zoo(const char* name);
// reads a native file through the builder reader and makes it the current knot
void load_through_builder(const char* file);

// each cell of the zoo grid shows its knot's label
extern int zoo_show_labels;
// each cell of the zoo grid is shown as soon as it is drawn, not the whole grid at the end
extern bool progressive_zoo;

