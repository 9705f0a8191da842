// home.h — the home folder, the resource scripts and the search lists built from them.
// The home folder holds doc/Help.txt, the resource folder and the shipped scripts.
#pragma once

// the home folder's "resource" sub-folder; none until the home folder is found
extern char* nodarium_resource_directory;

// looks for the home folder and sets nodarium_home (files.h); returns 1 when one was found
int find_Nodarium_home();
// builds the read, write and execute folder lists
void find_nodarium_path();
