// The command registry: unknown words and the buttons that sent them, the cdinfo listing, and the
// help file's entries with "?" showing them instead of running the command.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "foundation/files.h"
#include "foundation/registry.h"
#include "foundation/text_helpers.h"
#include "panels/toolkit.h"
#include "support/files.h"
#include "support/printed.h"

namespace fs = std::filesystem;

namespace {

// Nothing here sets this back, and the tests compare it with exact numbers, so they rely on it
// being 0 when they start.
int calls = 0;
// The callback touches none of its arguments, so the null arrays that the tests pass do it no
// harm.
void counted(char[][command_word_size], int*, double*, unsigned char*, int) { calls++; }

// The lookup uses find because operator[] would add an empty entry for a missing word and so
// change the size the tests check.
std::set<std::string> labels_of(const char* word) {
    const auto found = commandDispatch::unknownCommands.find(std::string(word));
    return found == commandDispatch::unknownCommands.end() ? std::set<std::string>{} : found->second;
}

std::string cdinfo(const char* argument = nullptr) {
    // The static buffer keeps its contents between calls, so the argument's place is rewritten
    // each time, with an empty text when there is no argument. The count passed on leaves out the
    // command word itself.
    static char words[command_word_limit][command_word_size];
    snprintf(words[1], sizeof words[1], "%s", argument ? argument : "");
    return printed([&] { commandDispatch::listCallbacks(words, nullptr, nullptr, nullptr, argument ? 1 : 0); });
}

TEST(Registry, UnknownWordsAreRecordedWithTheLastButtonOnlyAndNotPastTheLimit) {
    lastButtonProcessed.clear();
    recordUnknown("frob");
    EXPECT_TRUE(commandDispatch::unknownCommands.empty()) << "no button pressed yet";

    lastButtonProcessed = "Relax";
    recordUnknown("~quiet");
    EXPECT_TRUE(commandDispatch::unknownCommands.empty()) << "a word beginning with ~ is never recorded";
    char words[command_word_limit][command_word_size] = {"frob"};
    // Running an unregistered word returns false and also records it. The label Relax, expected
    // below, comes from this call.
    EXPECT_FALSE(commandDispatch::executeCallback("frob", words, nullptr, nullptr, nullptr, 0));
    lastButtonProcessed = "Apply";
    recordUnknown("frob");
    EXPECT_EQ(labels_of("frob"), (std::set<std::string>{"Apply", "Relax"}));

    // The loop adds w1 to w101, which with frob makes 102 words. So a word is still accepted when
    // 101 are stored, and refused at 102.
    for (int k = 1; k < 102; k++) recordUnknown(("w" + std::to_string(k)).c_str());
    ASSERT_EQ(commandDispatch::unknownCommands.size(), 102u);
    lastButtonProcessed = "Zoom";
    recordUnknown("frob");
    recordUnknown("late");
    EXPECT_EQ(labels_of("frob"), (std::set<std::string>{"Apply", "Relax"})) << "full: not even a known word grows";
    EXPECT_EQ(commandDispatch::unknownCommands.size(), 102u);
}

TEST(Registry, CdinfoListsUsedNamesThenTheSummaryAndTheUnknownWords) {
    // The exact listings below need a registry that holds just these two commands. They have three
    // names between them: alpha, al and beta.
    commandDispatch::addCallback("alpha,al", counted);
    commandDispatch::addCallback("beta", counted);
    char words[command_word_limit][command_word_size] = {"al"};
    EXPECT_TRUE(commandDispatch::executeCallback("al", words, nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(calls, 1);
    lastButtonProcessed = "Relax";
    recordUnknown("zz");
    lastButtonProcessed = "Apply";
    recordUnknown("zz");

    // Uses are counted by the name that was typed, so al shows 1 while alpha, the same command,
    // stays at 0. The buttons come out in sorted order although Relax was recorded before Apply.
    EXPECT_EQ(cdinfo(), "al 1 alpha,al\n2 commands (3 with aliases)\n\nunknown commands:\nzz: Apply, Relax\n");
    EXPECT_EQ(cdinfo("all"), "al 1 alpha,al\nalpha 0 alpha,al\nbeta 0 beta\n"
                             "2 commands (3 with aliases)\n\nunknown commands:\nzz: Apply, Relax\n");
    // Clearing the counts also empties the record of unknown words, so that section is gone from
    // the next listing.
    commandDispatch::clearKounts(words, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(cdinfo(), "2 commands (3 with aliases)\n");

    // registering a name again gives it the new entry, its count from 0; empty pieces are names too
    commandDispatch::executeCallback("beta", words, nullptr, nullptr, nullptr, 0);
    // The text splits into beta, an empty name and gamma. Beta was run just before, so a count of
    // 0 shows that its entry was replaced and not kept.
    commandDispatch::addCallback("beta,,gamma", counted);
    EXPECT_EQ(commandDispatch::callbacks.at("beta").kount, 0);
    EXPECT_EQ(commandDispatch::callbacks.count(""), 1u);
    EXPECT_EQ(commandDispatch::callbacks.at("gamma").names, "beta,,gamma");
}

class RegistryHelpTest : public testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        char pattern[] = "/tmp/nd-registry-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "doc");
        // loadHelp looks for doc/Help.txt below this folder, so each test reads the help file it
        // wrote itself.
        allocate_string(&nodarium_home, root.c_str());
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(RegistryHelpTest, HelpFileEntriesAreSplitAtSeparatorsAndTrimmed) {
    write_file(root / "doc" / "Help.txt",
               "first\nFirst help.\n---\n"
               "second\n \t Second help.  \r\n\n---\n"
               "alone---\n"              // a separator may end any line; a piece without a newline
               "third\nold\n---\n"
               "third\nnew\n---\n"        // a later entry replaces an earlier one
               "\nno key\n---\n");       // an empty key is dropped, as is the empty last piece
    EXPECT_EQ(printed([] { commandDispatch::loadHelp(); }), "loading help...\n");
    // Six pieces have a key, but third occurs twice and the last one is dropped for its empty key,
    // which leaves first, second, alone and third.
    EXPECT_EQ(commandDispatch::helpInfo.size(), 4u);
    EXPECT_EQ(commandDispatch::helpInfo.at("first"), "First help.\n");
    // Blanks, tabs and line ends are trimmed at both ends of the text, and a single newline closes
    // it.
    EXPECT_EQ(commandDispatch::helpInfo.at("second"), "Second help.\n");
    // Without a newline the whole piece serves as the key, and the text is the piece less its last
    // character.
    EXPECT_EQ(commandDispatch::helpInfo.at("alone"), "alon");
    EXPECT_EQ(commandDispatch::helpInfo.at("third"), "new\n");
}

TEST_F(RegistryHelpTest, AQuestionMarkAloneShowsTheHelpOfThePrimaryNameInsteadOfRunning) {
    write_file(root / "doc" / "Help.txt", "third\n  Runs the third thing.\n---\n");
    commandDispatch::addCallback("third,3rd,drei", counted);
    commandDispatch::addCallback("fourth", counted);
    char words[command_word_limit][command_word_size] = {"3rd", "?"};
    // The help is filed under the primary name third, though 3rd was typed. The alternate names
    // leave out the typed one. The file is loaded at this first question, so the next one prints
    // no loading line.
    EXPECT_EQ(printed([&] { commandDispatch::executeCallback("3rd", words, nullptr, nullptr, nullptr, 1); }),
              "loading help...\nRuns the third thing.\n2 alternate names: third drei \n");
    snprintf(words[0], sizeof words[0], "fourth");
    EXPECT_EQ(printed([&] { commandDispatch::executeCallback("fourth", words, nullptr, nullptr, nullptr, 1); }),
              "would show help for `fourth'\n");
    EXPECT_EQ(calls, 0);
    // Asking for help does not count as a use.
    EXPECT_EQ(commandDispatch::callbacks.at("3rd").kount, 0);

    // "?" followed by another word runs the command
    snprintf(words[2], sizeof words[2], "x");
    // The 2 is the number of words after the command; the "?" is still in its place, but it no
    // longer stands alone.
    commandDispatch::executeCallback("fourth", words, nullptr, nullptr, nullptr, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(commandDispatch::callbacks.at("fourth").kount, 1);
}

}  // namespace
