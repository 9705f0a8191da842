// files.h — reading and writing small files in tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// the whole text of a file ("" when it cannot be read)
inline std::string read_all(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// the lines of a file, without their line ends
inline std::vector<std::string> lines_of(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// replaces the file's text
inline void write_file(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
