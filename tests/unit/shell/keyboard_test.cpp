// The Command Window's line editor: editing keys, the 101-character limit, Enter running the line and
// filing it in the history, and the recall of up to 53 lines back.
#include <gtest/gtest.h>

#include <string>

#include "foundation/registry.h"
#include "shell/keyboard.h"
#include "support/printed.h"

namespace {

// Feeds keys to the Command Window's keyboard callbacks one at a time, as the window system would,
// and reads the outcome from the shared globals that hold the line, its cursor and its end.
// Printable and control keys go through one callback and the arrow keys through another. Enter
// hands the line to command dispatch, so the fixture registers the commands first. The line is
// emptied before and after a test because those globals outlive it.
struct LineEditor : testing::Test {
    void SetUp() override {
        commandDispatch::addDispatches();
        reset_InputLine();
    }
    void TearDown() override { reset_InputLine(); }
    // The unsigned loop variable keeps a byte above 127 from reaching the callback as a negative
    // number.
    static void type(const std::string& keys) {
        for (unsigned char c : keys) monitor_window_keyboard_function(c, 0, 0);
    }
    static std::string line() { return InputLine; }
};

TEST_F(LineEditor, EditingKeys) {
    type("abc\b\bX");
    EXPECT_EQ(line(), "aX");
    type("\x01");  // Ctrl-A: the start
    type("\b");
    EXPECT_EQ(line(), "aX") << "backspace at the start deletes nothing";
    type("\x04");  // Ctrl-D: the character under the cursor
    EXPECT_EQ(line(), "X");
    type("\x05\x04\x0b");  // at the end Ctrl-D and Ctrl-K change nothing
    EXPECT_EQ(line(), "X");
    // Ctrl-K cuts from the cursor to the end, so after Ctrl-A it takes the whole line.
    type("\x01\x0b");
    EXPECT_EQ(line(), "");
    type("hello\x15");  // Ctrl-U
    EXPECT_EQ(line(), "");
    EXPECT_EQ(InputLine_cursor, 0);
}

TEST_F(LineEditor, TheLineHoldsAtMost101Characters) {
    type(std::string(99, 'a'));
    type("b");
    EXPECT_EQ(line(), std::string(99, 'a')) << "a key with the cursor at 99 is ignored";
    // Back at the start, the limit on the cursor no longer applies and only the limit on the
    // length does: 99 + 2 = 101 characters fit, and the third insertion is refused.
    type("\x01");
    type("cc");
    EXPECT_EQ(InputLine_end, 101);
    type("d");
    EXPECT_EQ(InputLine_end, 101) << "a middle insertion may not push the end past 101";
    EXPECT_EQ(line(), "cc" + std::string(99, 'a'));
}

TEST_F(LineEditor, EnterRunsTheLineAndTheHistoryRecalls53LinesBack) {
    const std::string out = printed([] { type("echo one\r"); });
    EXPECT_NE(out.find("echo one\n"), std::string::npos) << out;
    EXPECT_NE(out.find("one\n"), std::string::npos);
    EXPECT_EQ(line(), "");

    printed([] {
        for (int k = 1; k <= 60; k++) type("echo " + std::to_string(k) + "\r");
    });
    for (int k = 0; k < 53; k++) monitor_window_special_function(101, 0, 0);
    EXPECT_EQ(line(), "echo 8") << "53 lines back from the 60th";
    monitor_window_special_function(101, 0, 0);
    EXPECT_EQ(line(), "echo 8") << "a 54th Up stays there";
    for (int k = 0; k < 52; k++) monitor_window_special_function(103, 0, 0);
    EXPECT_EQ(line(), "echo 60");
    monitor_window_special_function(103, 0, 0);
    EXPECT_EQ(line(), "") << "Down at the newest line ends the recall";
    EXPECT_EQ(memory_line_offset, 0);

    const int before = memory_line;
    printed([] { type("\r"); });
    EXPECT_EQ(memory_line, before) << "an empty line is not filed";
}

}  // namespace

#include "support/recording_graphics.h"

namespace {

TEST_F(LineEditor, ABoundKeyRunsItsLineOnRelease) {
    WithRecordingGraphics with;
    // The last argument counts the words given: 2 binds a key to a line, 1 with only the key
    // unbinds it, and 0 lists the bindings.
    bindkey("q", "echo bound", 2);
    EXPECT_EQ(printed([] { bindkey("", "", 0); }), "q --> echo bound\n");
    EXPECT_EQ(printed([] { exhibit_keyboard_up_func('q', 0, 0); }), "bound\n");
    EXPECT_EQ(printed([] { exhibit_keyboard_up_func('w', 0, 0); }), "") << "an unbound key runs nothing";
    bindkey("q", "", 1);
    EXPECT_EQ(printed([] { bindkey("", "", 0); }), "") << "bound again to nothing";
}

}  // namespace
