// replay_main.cpp — fuzz_replay FILE|FOLDER…: runs every input file once through the target it is linked
// with (the command road; the image and texture readers), as the fuzzer would, so that the inputs that
// once broke the program are replayed by `make test` under the sanitizer build. Exits 0 when every input ran to its end (a fault ends it through the
// sanitizers first); 1 when an input could not be read or there were none.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// optional, as for libFuzzer: a target without it starts on its first input
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// the files named, folders expanded to their files (hidden ones and sub-folders left out), in name order
std::vector<std::string> inputs_of(int argc, char** argv) {
    std::vector<std::string> files;
    for (int k = 1; k < argc; k++) {
        struct stat status;
        if (stat(argv[k], &status) != 0) {
            fprintf(stderr, "fuzz_replay: no such input `%s'\n", argv[k]);
            continue;
        }
        if (!S_ISDIR(status.st_mode)) {
            files.push_back(argv[k]);
            continue;
        }
        std::vector<std::string> inner;
        if (DIR* folder = opendir(argv[k])) {
            while (const dirent* entry = readdir(folder)) {
                if (entry->d_name[0] == '.') continue;
                const std::string path = std::string(argv[k]) + "/" + entry->d_name;
                if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) inner.push_back(path);
            }
            closedir(folder);
        }
        std::sort(inner.begin(), inner.end());
        files.insert(files.end(), inner.begin(), inner.end());
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    // the names are read before the target's start-up changes the working folder
    const std::vector<std::string> files = inputs_of(argc, argv);
    std::vector<std::vector<uint8_t>> contents;
    for (const std::string& name : files) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            fprintf(stderr, "fuzz_replay: can't read `%s'\n", name.c_str());
            return 1;
        }
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (files.empty()) {
        fprintf(stderr, "fuzz_replay: no inputs\n");
        return 1;
    }
    int no_arguments = 1;
    char* program[] = {argv[0], nullptr};
    char** program_argv = program;
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&no_arguments, &program_argv);
    for (size_t k = 0; k < files.size(); k++) {
        fprintf(stderr, "replaying %s\n", files[k].c_str());
        LLVMFuzzerTestOneInput(contents[k].data(), contents[k].size());
    }
    fprintf(stderr, "fuzz_replay: %zu inputs ran clean\n", files.size());
    return 0;
}
