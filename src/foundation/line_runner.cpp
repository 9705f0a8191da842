// line_runner.cpp — the installed decoder and the ways of handing it a line.
#include "foundation/line_runner.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/parameters.h"

constinit LineDecoder line_decoder = nullptr;

int run_line(char* text) { return line_decoder ? line_decoder(text) : 1; }

int run_line(const char* text) {
    const size_t length = strlen(text) + 1;
    std::vector<char> line(std::max<size_t>(length, input_line_size));
    memcpy(line.data(), text, length);
    return run_line(line.data());
}

int run_line_silently(char* text) {
    const int kept = par_silent;
    par_silent = 1;
    const int result = run_line(text);
    par_silent = kept;
    return result;
}

int run_line_silently(const char* text) {
    const size_t length = strlen(text) + 1;
    std::vector<char> line(std::max<size_t>(length, input_line_size));
    memcpy(line.data(), text, length);
    return run_line_silently(line.data());
}
