// memo.cpp — the typed-line memo.
#include "command/memo.h"

#include <cstring>
#include <vector>

#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/registry.h"
#include "foundation/strings.h"

std::deque<MemoLine> memoLines;

namespace {
// recalls running inside one another at this moment (a recalled line may itself recall)
int recall_depth = 0;
// set when the depth bound was hit: the rest of that runaway recall is refused without further noise
bool recall_overflow = false;
// deeper recalls than this are refused
constexpr int max_recall_depth = 64;

void run_recalled(const std::string& text) {
    if (recall_overflow) return;
    if (recall_depth >= max_recall_depth) {
        recall_overflow = true;
        complain("!recalled line recalls itself more than %d times deep; not run", max_recall_depth);
        return;
    }
    // the decoder writes into its line, and the memo must keep its own copy
    std::vector<char> line(text.begin(), text.end());
    line.push_back(0);
    recall_depth++;
    decode_line_nomemo(line.data());
    recall_depth--;
    if (recall_depth == 0) recall_overflow = false;
}
}  // namespace

void memorizeLine(const char* line) {
    if (strcmp(line, "memo") == 0 || line[0] == '!') return;
    if (!memoLines.empty() && memoLines.back().line == line) {
        memoLines.back().count++;
        return;
    }
    memoLines.push_back(MemoLine{line, 1});
}

void executeFromHistory(const char* word) {
    if (memoLines.empty()) {
        output_it("nothing found\n");
        return;
    }
    if (strcmp(word, "!!") == 0) {
        // copied: the recalled line may change the memo
        const std::string newest = memoLines.back().line;
        run_recalled(newest);
        return;
    }
    if (word[0] == 0 || word[1] == 0) return;
    const std::string prefix = word + 1;
    for (auto entry = memoLines.rbegin(); entry != memoLines.rend(); ++entry) {
        if (startsWith(entry->line, prefix)) {
            const std::string found = entry->line;
            run_recalled(found);
            return;
        }
    }
    output_it("nothing found\n");
}

void memo(char[][command_word_size], int*, double*, unsigned char*, int) {
    for (const MemoLine& entry : memoLines) {
        std::string text = entry.line;
        if (entry.count >= 2) text += "   (" + std::to_string(entry.count) + "x)";
        output_long_text(text + "\n");
    }
}

void DISPATCH_Testing() { commandDispatch::addCallback("memo", memo); }
