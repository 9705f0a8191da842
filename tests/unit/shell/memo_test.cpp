// The typed-line memo: what is recorded, how repeats fold, how "!" finds a line, and the recall bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/shell/memo_commands.h"
#include "shell/memo.h"
#include "foundation/registry.h"
#include "support/printed.h"

namespace {

std::vector<std::string> ran;

// a command that notes its first argument
void probe(char words[][command_word_size], int*, double*, unsigned char*, int) { ran.emplace_back(words[1]); }

void typed(const std::vector<const char*>& lines) {
    for (const char* line : lines) memorizeLine(line);
}

TEST(Memo, FoldsOnlyImmediateRepeatsAndSkipsMemoAndRecalls) {
    typed({"a", "a", "a", "b", "memo", "!!", "!a", "a", "memo x"});
    EXPECT_EQ(printed([] { memo(nullptr, nullptr, nullptr, nullptr, 0); }), "a   (3x)\nb\na\nmemo x\n");
}

TEST(Memo, RecallFindsTheNewestLineWithThePrefix) {
    commandDispatch::addCallback("probe", probe);
    typed({"probe load1", "probe list", "probe load2"});
    executeFromHistory("!!");
    executeFromHistory("!probe l");
    executeFromHistory("!probe li");
    executeFromHistory("!Probe");
    executeFromHistory("!");
    EXPECT_EQ(ran, (std::vector<std::string>{"load2", "load2", "list"}));
    EXPECT_EQ(printed([] { executeFromHistory("!x"); }), "nothing found\n");
    // recalled lines are not recorded again
    EXPECT_EQ(memoLines.size(), 3u);
}

TEST(Memo, AnEmptyMemoFindsNothing) {
    EXPECT_EQ(printed([] { executeFromHistory("!!"); }), "nothing found\n");
    EXPECT_EQ(printed([] { executeFromHistory("!"); }), "nothing found\n");
}

TEST(Memo, ALineThatRecallsItselfEndsWithOneComplaint) {
    commandDispatch::addCallback("probe", probe);
    memorizeLine("probe x; !!");
    const std::string out = printed([] { executeFromHistory("!!"); });
    EXPECT_EQ(out, " *** recalled line recalls itself more than 64 times deep; not run\n");
    EXPECT_EQ(ran.size(), 64u);
    // the bound is lifted once the runaway recall has unwound
    ran.clear();
    memorizeLine("probe y");
    executeFromHistory("!!");
    EXPECT_EQ(ran, (std::vector<std::string>{"y"}));
}

}  // namespace
