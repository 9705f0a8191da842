// line_runner.cpp — the installed decoder and the ways of handing it a line.
#include <cstdarg>
#include "foundation/line_runner.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "foundation/parameters.h"

constinit LineDecoder line_decoder = nullptr;

int run_line(char* text) { return line_decoder ? line_decoder(text) : 1; }

constinit GatedLineRunner gated_line_runner = nullptr;

void run_gated_line(const char* text, const char* source) {
    if (gated_line_runner) gated_line_runner(text, source);
}

int run_line_formatted(const char* format, ...) {
    char line[input_line_size];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return run_line(line);
}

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

bool refuse_long_line(size_t length) {
    if (length <= static_cast<size_t>(longest_input_line)) return false;
    complain("!line too long (%d characters, at most %d)", length > 2147483647u ? 2147483647 : static_cast<int>(length),
             longest_input_line);
    return true;
}

int read_input_line(char* buffer, FILE* stream) {
    // counted whole, so that no piece of a long line is ever taken for a line of its own
    size_t length = 0;
    int c = EOF, last = EOF;
    bool any = false;
    while ((c = getc(stream)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (length < static_cast<size_t>(longest_input_line)) buffer[length] = static_cast<char>(c);
        length++;
        last = c;
    }
    if (!any) {
        buffer[0] = 0;
        return 0;
    }
    // a carriage return before the line feed is the line's end, not one of its characters
    const size_t counted = (c == '\n' && last == '\r') ? length - 1 : length;
    if (refuse_long_line(counted)) {
        buffer[0] = 0;
        return -1;
    }
    buffer[length < static_cast<size_t>(longest_input_line) ? length : static_cast<size_t>(longest_input_line)] = 0;
    return 1;
}
