// home.h — the home folder (found at start-up and checked against this build), the read, write and
// execute folder lists built from it, the resource scripts "nodariumrc.nds", and `path` and `home`.
#pragma once

#include "foundation/registry.h"

#include <cstdio>

// the distribution version: the first number of the home's versions file
extern int distribution_version;

// the oldest distribution (installed files) this program works with
constexpr int needed_distribution_version = 18;

// Finds the home folder among NODARIUM_HOME, ../share/nodarium beside the executable, the source
// tree's resources/ (from a build tree), /usr/local/share/nodarium and /usr/share/nodarium, then
// builds the folder lists. Without a home, or with versions that do not fit, it ends the program
// with status 1 and does not return.
bool find_Nodarium_home();
// 1 when the candidate holds this build's versions file and the versions fit (nodarium_home set)
int guess_resource(const char* candidate);
// reads the versions file; true (after its messages) when the program must not go on
bool distribution_or_Nodarium_out_of_date(FILE* versions);
// builds the read, write and execute lists from NODARIUM_PATH or the home folder
void find_nodarium_path();
// puts the '|'-separated folders in front of the list of mode "r", "w" or "x", keeping their order
void add_to_nodarium_path(const char* folders, const char* mode);
// the same for one folder, only when it exists
void add_to_nodarium_path_if_exists(const char* folder, const char* mode);
// 1 when the folder's exact text is an entry of the list of mode "r", "w" or "x"
int in_current_directory_path(const char* folder, const char* mode);
// body of `path`: lists the lists, or adds a folder to one of them
void set_directory_path(const char* first, const char* second, int npar);
// runs the "nodariumrc.nds" scripts of the resource folder, the preferences folder (made there
// from a template when missing) and the working folder
void read_resource_file();
// runs folder/name as a script; 1 when it was found and run, 0 otherwise (quietly)
int read_resource_file_from_directory(const char* folder, const char* name);

// handler of `path`
void path_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `home`: prints the home folder
void home_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "path" and "home"
void DISPATCH_home();
