// memo.cpp — the typed-line memo.
#include "shell/memo.h"

#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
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
    run_line(line.data());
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
