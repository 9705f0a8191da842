// scratch_folder.h — a folder of /tmp the image and texture fuzz targets work in, made on first use and
// removed with the files in it when the process ends, so that no run leaves a folder behind.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzz_scratch {
inline std::string folder;

inline void remove_folder() {
    if (folder.empty()) return;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(d))
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
                unlink((folder + "/" + entry->d_name).c_str());
        closedir(d);
    }
    rmdir(folder.c_str());
}

// makes a folder from pattern (ending in XXXXXX), makes it the working folder and removes it at exit
inline void enter(const char* pattern) {
    std::string name = pattern;
    if (!mkdtemp(name.data()) || chdir(name.c_str()) != 0) abort();
    folder = name;
    atexit(remove_folder);
}
}  // namespace fuzz_scratch
