// memo_commands.cpp — `memo`: lists the typed-line memo.
#include "command/shell/memo_commands.h"

#include <string>

#include "foundation/console.h"
#include "shell/memo.h"

// Prints the remembered lines in stored order, one to a row. A line with a count of 3 ends in
// "(3x)"; a count below 2 is not shown.
void memo(char[][command_word_size], int*, double*, unsigned char*, int) {
    for (const MemoLine& entry : memoLines) {
        std::string text = entry.line;
        if (entry.count >= 2) text += "   (" + std::to_string(entry.count) + "x)";
        output_long_text(text + "\n");
    }
}

void DISPATCH_Testing() { commandDispatch::addCallback("memo", memo); }
