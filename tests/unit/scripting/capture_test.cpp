// Output capture: lines close only on a text's last character, captures nest innermost first, and with
// no capture to take it output goes back to the console after one complaint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "scripting/lua_capture.h"
#include "support/complaints.h"
#include "support/printed.h"

namespace {

TEST(Capture, WithoutACaptureTheTextIsRefusedOnceAndCapturingStops) {
    // The flag is raised by hand with no record opened, so output_it has nowhere to store the
    // text. The complaint is printed in place of "lost" and the flag drops, which is why the
    // second call reaches the console.
    shouldCaptureOutput = true;
    EXPECT_EQ(printed([] { output_it("lost\n"); }), " *** capturer is empty!!\n");
    EXPECT_FALSE(shouldCaptureOutput);
    EXPECT_EQ(printed([] { output_it("shown\n"); }), "shown\n");
}

TEST(Capture, OnlyTheLastCharacterOfATextClosesALine) {
    struct Case {
        const char* what;
        std::vector<const char*> texts;
        std::vector<std::string> lines;
        // Text received since the last closed line. It may hold newlines of its own: "x\ny" then
        // "z" leaves "x\nyz" here and no line.
        std::string pending;
    };
    const Case cases[] = {
        {"pieces join until one ends in a newline", {"a", "b", "c\n"}, {"abc\n"}, ""},
        {"inner newlines do not close a line", {"x\ny", "z"}, {}, "x\nyz"},
        {"one text with several newlines closes one line", {"p\nq\n"}, {"p\nq\n"}, ""},
        {"an empty text is ignored", {"", "e\n", ""}, {"e\n"}, ""},
        {"what follows the last line stays pending", {"one\n", "two"}, {"one\n"}, "two"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh record, read only after close_capture, so closing must leave
        // unfinished text in pending and not turn it into a line.
        CaptureRecord record;
        open_capture(&record);
        for (const char* text : c.texts) output_it(text);
        close_capture();
        EXPECT_EQ(record.lines, c.lines) << c.what;
        EXPECT_EQ(record.pending, c.pending) << c.what;
    }
    EXPECT_FALSE(shouldCaptureOutput);
}

TEST(Capture, NestedCapturesTakeOutputInnermostFirst) {
    CaptureRecord outer, inner;
    open_capture(&outer);
    output_it("before\n");
    open_capture(&inner);
    output_it("inside\n");
    close_capture();
    EXPECT_TRUE(shouldCaptureOutput);  // the outer capture is still open
    output_it("after\n");
    close_capture();
    EXPECT_FALSE(shouldCaptureOutput);
    EXPECT_EQ(outer.lines, (std::vector<std::string>{"before\n", "after\n"}));
    EXPECT_EQ(inner.lines, (std::vector<std::string>{"inside\n"}));
}

TEST(Capture, SilencedOutputIsNotCapturedAndAnEmptyStackCannotBePopped) {
    CaptureRecord record;
    open_capture(&record);
    par_silent = 1;
    output_it("hidden\n");
    // The setting is global, so leaving it at 1 would carry the silence into later tests.
    par_silent = 0;
    close_capture();
    EXPECT_TRUE(record.lines.empty());

    // Collecting starts after the matching close above, so the single complaint comes from the
    // extra close_capture below.
    ComplaintCollector complaints;
    printed([] { close_capture(); });
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!nothing to pop!"}));
}

TEST(Capture, WordsDropEmptyPiecesAndKeepTabsInside) {
    EXPECT_EQ(capture_words("  hello   world\n"), (std::vector<std::string>{"hello", "world"}));
    EXPECT_EQ(capture_words("a\tb  c"), (std::vector<std::string>{"a\tb", "c"}));
    // A tab is kept between letters, but with only a space and a newline around it, it makes no
    // word.
    EXPECT_TRUE(capture_words(" \t\n").empty());
}

}  // namespace
