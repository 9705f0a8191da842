// io.cpp — the knot files and their shared printing helpers.
#include "files/io.h"

#include <cstring>
#include <string>

#include "command/console.h"

void usage(const char* text) {
    const char* blanks = " \n\r\t\f\v";
    const char* begin = text + strspn(text, blanks);
    const char* end = begin + strlen(begin);
    while (end > begin && strchr(blanks, end[-1])) end--;
    // a usage text may be longer than one output_it call takes
    output_long_text(std::string(begin, end) + "\n");
}
