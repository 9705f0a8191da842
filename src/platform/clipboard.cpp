// clipboard.cpp — pasting command lines from the clipboard.
#include "platform/clipboard.h"

#include <cstdio>

#include "foundation/line_runner.h"
#include "foundation/strings.h"

std::vector<std::string> (*clipboard_reader)() = nullptr;

void clipboard_paste(int) {
    if (!clipboard_reader) return;
    int number = 0;
    for (const std::string& item : clipboard_reader()) {
        if (item.empty()) continue;
        // a trailing line break gives a last, empty piece: it is shown and runs as an empty line
        for (const std::string& piece : explode("\n", item, false)) {
            printf("%d: %s\n", ++number, piece.c_str());
            fflush(stdout);
            // a pasted line longer than the line buffer is refused whole, as a typed one is
            if (!refuse_long_line(piece.size())) run_line(piece.c_str());
        }
    }
}

void clipboard_copy(int) {}
