// zoos.h — zoos: named, ordered collections of knots held in memory, made from the current knot, a folder
// of knot files or the knot table, loaded back one at a time and written out as one movie file.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/registry.h"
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
// handler of `zoo`
void newzoo(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers `zoo`
void DISPATCH_newzoo();

// each cell of the zoo grid shows its knot's label
extern bool zoo_show_labels;
// each cell of the zoo grid is shown as soon as it is drawn, not the whole grid at the end
extern bool progressive_zoo;

