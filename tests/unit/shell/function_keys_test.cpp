// Function keys with graphics: binding, listing by bank, running with and without the echo,
// freezing through init, the range check and braces that become double quotes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "shell/function_keys.h"
#include "shell/modes.h"
#include "foundation/version.h"

namespace {

// Each run of the `hear` command adds its line here. It is global because the command is
// registered as a plain function, which cannot reach a fixture's members.
std::vector<std::string> heard;

// The parameter count leaves out the command word, so the loop includes npar itself: `hear a`
// comes with npar 1 and is kept as "hear a".
void hear(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    std::string line = words[0];
    for (int k = 1; k <= npar; k++) line += std::string(" ") + words[k];
    heard.push_back(line);
}

// runs `func` with the words as the decoder would hand them (integer values of numeric words)
std::string func(std::vector<std::string> args) {
    char words[command_word_limit][command_word_size] = {};
    int ints[54] = {};
    snprintf(words[0], 260, "func");
    for (size_t k = 0; k < args.size(); k++) {
        snprintf(words[k + 1], 260, "%s", args[k].c_str());
        // Numbers are stored one place before their words, and a word that is no number gives 0.
        // For `func s 3 hear c` the three integers passed on are 0, 3 and 0, so the key number
        // comes second when a bank is named.
        ints[k] = atoi(args[k].c_str());
    }
    testing::internal::CaptureStdout();
    set_function_key(ints[0], ints[1], ints[2], words, static_cast<int>(args.size()));
    return testing::internal::GetCapturedStdout();
}

// The key index counts from 0, so 4 presses F5 and 2 presses F3.
std::string press(int shift, int control, int key_index) {
    testing::internal::CaptureStdout();
    process_function_key(shift, control, key_index);
    return testing::internal::GetCapturedStdout();
}

class FunctionKeys : public testing::Test {
protected:
    void SetUp() override {
        doing_graphics = 1;
        program_prompt = "Nodarium> ";
        commandDispatch::addCallback("hear", hear);
        heard.clear();
    }
};

TEST_F(FunctionKeys, BindListAndRunWithEcho) {
    // A word ending in a colon closes one command of the definition. The listing keeps the colon,
    // but a press echoes a semicolon in its place and runs two commands.
    EXPECT_EQ(func({"5", "hear", "a:", "hear", "b"}), "");
    EXPECT_EQ(func({"s", "3", "hear", "c"}), "");
    EXPECT_EQ(func({}), "Function key F5: hear a: hear b\n");
    EXPECT_EQ(func({"s"}), "Function key shift-F3: hear c\n");
    EXPECT_EQ(func({"5"}), "Function key F5: hear a: hear b\n");
    EXPECT_EQ(func({"4"}), "");

    // Any value other than 0 would do: it shows that a press sets the frame count back to zero.
    fps_count = 9;
    EXPECT_EQ(press(0, 0, 4), "\nhear a; hear b\nNodarium> ");
    EXPECT_EQ(heard, (std::vector<std::string>{"hear a", "hear b"}));
    EXPECT_EQ(fps_count, 0);
    heard.clear();
    EXPECT_EQ(press(1, 0, 2), "\nhear c\nNodarium> ");
    EXPECT_EQ(press(0, 1, 2), "");  // control-F3 is unbound
    EXPECT_EQ(heard, std::vector<std::string>{"hear c"});

    // From here on a press prints neither the definition nor a new prompt, but its commands still
    // run.
    EXPECT_EQ(func({"sil"}), "");
    heard.clear();
    EXPECT_EQ(press(0, 0, 4), "");
    EXPECT_EQ(heard, (std::vector<std::string>{"hear a", "hear b"}));
    heard.clear();
    EXPECT_EQ(func({"exec", "s", "3"}), "");
    EXPECT_EQ(func({"exec", "5"}), "");
    EXPECT_EQ(heard, (std::vector<std::string>{"hear c", "hear a", "hear b"}));
    // A word after `exec` that names no bank is complained about, and nothing is run.
    EXPECT_EQ(func({"exec", "x", "3"}), " *** Unexpectedness.\n");
}

TEST_F(FunctionKeys, BanksAreSeparate) {
    func({"1", "hear", "plain"});
    func({"c", "1", "hear", "control"});
    func({"cs", "1", "hear", "both"});
    // The order of the two letters does not matter: `cs` and `sc` reach the same bank, so both
    // keys appear in one listing below.
    func({"sc", "2", "hear", "both2"});
    EXPECT_EQ(func({"c"}), "Function key control-F1: hear control\n");
    EXPECT_EQ(func({"cs"}), "Function key control-shift-F1: hear both\nFunction key control-shift-F2: hear both2\n");
    // The presses go in the reverse order of the bindings, so the recorded lines show that each
    // modifier pair picked its own bank.
    press(1, 1, 0);
    press(0, 1, 0);
    press(0, 0, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"hear both", "hear control", "hear plain"}));
}

TEST_F(FunctionKeys, FrozenKeysSurviveInitAndRefuseChanges) {
    func({"2", "hear", "kept"});
    func({"3", "hear", "lost"});
    EXPECT_EQ(func({"2", "_freeze"}), "");
    EXPECT_EQ(func({"2", "hear", "other"}), "can't do that! function key is frozen.\n");
    // `init` clears F3 but passes over the frozen F2, which accepts a new definition only after
    // `_thaw`.
    EXPECT_EQ(func({"init"}), "");
    EXPECT_EQ(func({}), "Function key F2: hear kept (frozen)\n");
    EXPECT_EQ(func({"2", "_thaw"}), "");
    EXPECT_EQ(func({"2", "hear", "other"}), "");
    EXPECT_EQ(func({"2"}), "Function key F2: hear other\n");
}

TEST_F(FunctionKeys, RangeAndBraces) {
    EXPECT_EQ(func({"13", "hear", "x"}), " *** Abominable value 13 is outside valid range from 1 to 12\n");
    // The value 0 is out of range as well, but the notice was already given for 13; the empty
    // listing below shows that none of the three calls bound a key.
    EXPECT_EQ(func({"0", "hear", "x"}), "");  // the notice is not repeated
    EXPECT_EQ(func({"s", "13"}), "");
    EXPECT_EQ(func({}), "");
    func({"7", "alias", "x", "{noop}"});
    EXPECT_EQ(func({"7"}), "Function key F7: alias x \"noop\"\n");
    // F7 is entry 6 of the table. The quotes are part of the stored definition and not added by
    // the listing.
    EXPECT_EQ(strcmp(fkeys[6].definition, "alias x \"noop\""), 0);
}

TEST_F(FunctionKeys, NothingWithoutGraphics) {
    doing_graphics = 0;
    EXPECT_EQ(func({"5", "hear", "x"}), "");
    // Graphics go back on before listing, so that the empty result shows a missing binding and not
    // merely a silent command.
    doing_graphics = 1;
    EXPECT_EQ(func({}), "");
    EXPECT_EQ(fkeys[4].defined, 0);
}

TEST_F(FunctionKeys, ABadBankOffsetEndsTheProcess) {
    // The call ends the process, so googletest runs it in a child and checks the exit code and the
    // text on standard error.
    EXPECT_EXIT(print_function_defs(5, 1, 0), testing::ExitedWithCode(102), "Can't happen!");
}

}  // namespace
