// knot_distance_fixture.h — relation files for the knot-distance tests: a few slot pairs one step apart,
// packed bit by bit into the 282752 bytes of the 1504 x 1504 relation and written with the project's LZW
// encoder as an LZWE file.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "files/lzw.h"
#include "tangles/vexilon/knot_distance.h"

// the LZWE file of the bytes
inline std::string lzwe_file_of(const std::vector<uint8_t>& bytes) {
    uint8_t* out = nullptr;
    int nbytes = 0, nbits = 0;
    lzw::easyEncode(bytes.data(), static_cast<int>(bytes.size()), &out, &nbytes, &nbits);
    std::string f = "LZWE";
    for (uint32_t v : {static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(nbits)})
        for (int k = 0; k < 4; k++) f += static_cast<char>(v >> (8 * k));
    f.append(reinterpret_cast<const char*>(out), static_cast<size_t>(nbytes));
    free(out);
    return f;
}

// the packed relation of the slot pairs, both ways round
inline std::vector<uint8_t> packed_relation(const std::vector<std::pair<int, int>>& pairs) {
    std::vector<uint8_t> bytes(KnotDistance::relation_bytes, 0);
    for (const auto& [i, j] : pairs)
        for (long k : {1504L * i + j, 1504L * j + i}) bytes[static_cast<size_t>(k / 8)] |= static_cast<uint8_t>(1 << (k % 8));
    return bytes;
}

// a folder of its own for one test's files, removed afterwards
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        static int n = 0;
        path = std::filesystem::temp_directory_path() /
               ("nd-kdist-" + std::to_string(getpid()) + "-" + std::to_string(n++));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path p = path / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
};

// the relation the tests share: 1/1 (slot 0) next to 3/1, 3/2 and 5/1 (slots 1, 2, 4), 3/1 next to 3/2,
// 5/1 next to 3/1, 3/2 and 5/3 (slot 3)
inline const std::vector<std::pair<int, int>> small_relation = {{0, 1}, {0, 2}, {0, 4}, {1, 2}, {1, 4}, {2, 4}, {3, 4}};
