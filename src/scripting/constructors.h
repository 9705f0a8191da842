// constructors.h — outside constructor programs ("ND-cons-<name>" along the execute path) that build
// something for the program by printing command lines. Each pass is started with an argument vector
// (base name, pass number, the user's arguments), never through a shell, and its output lines run as
// they arrive.
#pragma once

#include <string>
#include <vector>

// the temporary-file base name set by `construct -basename NAME`; while set, no temporary file is removed
extern char* constructorBaseName;

// the found path of constructor name along the execute path; empty when there is none (no complaint)
std::string find_constructor(const std::string& name);
// where the constructor is, and its standard location when that differs
void whereis_constructor(const char* name);
// runs constructor name with the arguments until a pass asks for no further one; refused in secure mode
void run_constructor(const std::string& name, const std::vector<std::string>& arguments);
