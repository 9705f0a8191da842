// Console output: length limit, the string form's halving, silencing and the sinks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "support/printed.h"

namespace {

// The rewind is needed between writing and reading the same stream. The character is kept in an
// int so that EOF stays distinct from a byte of 0xff. The file stays open; the caller closes it.
std::string file_text(FILE* f) {
    rewind(f);
    std::string s;
    for (int c; (c = fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}

TEST(Console, TextBelowTheLimitIsPrintedWhole) {
    // Static, so that the lambda can use it without capturing. 398 is the greatest length the
    // plain form prints.
    static const std::string text(398, 'a');
    EXPECT_EQ(printed([] { output_it(text.c_str()); }), text);
}

TEST(Console, TextAtTheLimitIsRefusedWithAComplaint) {
    static const std::string text(399, 'a');
    // The refused text is replaced by the complaint, not cut short: none of its characters appear.
    EXPECT_EQ(printed([] { output_it(text.c_str()); }), " *** output length (399) is too long!!\n");
}

TEST(Console, StringFormSplitsLongTextsInOrder) {
    static std::string text;
    // The running alphabet makes lost or swapped pieces visible: 500 % 26 is 6, so the second half
    // starts with g, not a. A half of 500 is itself over the limit and has to be split again.
    for (int i = 0; i < 1000; i++) text += static_cast<char>('a' + i % 26);
    EXPECT_EQ(printed([] { output_it(text); }), text);
    // 398 characters as a string come out as two halves with the same visible result
    static const std::string edge(398, 'b');
    EXPECT_EQ(printed([] { output_it(edge); }), edge);
}

TEST(Console, LongTextHelperKeepsLineEnds) {
    static std::string text;
    for (int i = 0; i < 30; i++) text += std::string(50, 'x') + "\n";
    // This tail has no line end and is longer than output_it accepts, so cutting at line ends
    // alone could not print it.
    text += std::string(900, 'y');
    EXPECT_EQ(printed([] { output_long_text(text); }), text);
}

TEST(Console, SilenceLeavesOnlyTheRecordFile) {
    FILE* record = tmpfile();
    FILE* echo = tmpfile();
    FILE* log = tmpfile();
    fp_record = record;
    fp_command_echo = echo;
    fp_log = log;
    // The two silencing switches are tried one at a time, since each has to be enough by itself.
    par_silent = 1;
    EXPECT_EQ(printed([] { output_it("quiet\n"); }), "");
    par_silent = 0;
    super_silent = 1;
    EXPECT_EQ(printed([] { output_it("hush\n"); }), "");
    super_silent = 0;
    EXPECT_EQ(printed([] { output_it("loud\n"); }), "loud\n");
    // The sinks are detached before the files are read and closed, so no later output can reach a
    // closed stream.
    fp_record = fp_command_echo = fp_log = nullptr;
    EXPECT_EQ(file_text(record), "quiet\nhush\nloud\n");
    EXPECT_EQ(file_text(echo), "loud\n");
    EXPECT_EQ(file_text(log), "loud\n");
    fclose(record);
    fclose(echo);
    fclose(log);
}

// what a script's capture takes is the script's own reading: only the record file keeps a copy
TEST(Console, CapturedTextStaysOutOfTheEchoFileAndTheLog) {
    // One row tells what each place must hold after the same text was printed, with the capture
    // taking it or declining it.
    struct SinkCase {
        const char* what;
        bool capturing;
        const char* shown, *captured, *echoed, *logged;
    };
    const SinkCase cases[] = {
        {"a capture takes the text whole", true, "", "read\n", "", ""},
        {"without one every sink gets it", false, "read\n", "", "read\n", "read\n"},
    };
    // Both are static because the hook below has an empty capture list and still has to reach
    // them.
    static bool capturing;
    static std::string captured;
    const ConsoleCapture installed = console_capture;
    // The return value decides what happens next: true means the text is taken and goes no further
    // than the record file, false lets it go on to the console, the echo file and the log.
    console_capture = [](const char* text) {
        if (capturing) captured += text;
        return capturing;
    };
    for (const SinkCase& c : cases) {
        FILE* record = tmpfile();
        FILE* echo = tmpfile();
        FILE* log = tmpfile();
        fp_record = record;
        fp_command_echo = echo;
        fp_log = log;
        capturing = c.capturing;
        captured.clear();
        EXPECT_EQ(printed([] { output_it("read\n"); }), c.shown) << c.what;
        fp_record = fp_command_echo = fp_log = nullptr;
        EXPECT_EQ(captured, c.captured) << c.what;
        EXPECT_EQ(file_text(record), "read\n") << c.what;
        EXPECT_EQ(file_text(echo), c.echoed) << c.what;
        EXPECT_EQ(file_text(log), c.logged) << c.what;
        fclose(record);
        fclose(echo);
        fclose(log);
    }
    // Puts back the hook that was installed before the test, whatever it was.
    console_capture = installed;
}

TEST(Console, FormattingWrappers) {
    EXPECT_EQ(printed([] { output_it("n=%d\n", 7); }), "n=7\n");
    EXPECT_EQ(printed([] { output_it("x=%.2f\n", 1.5); }), "x=1.50\n");
    EXPECT_EQ(printed([] { output_it("<%s>", "w"); }), "<w>");
    EXPECT_EQ(printed([] { output_it("[%c]", 'q'); }), "[q]");
    static const double v[3] = {1, 2, 3};
    // Passing an array of doubles picks a form that does not use the format: it prints the three
    // components with six decimals and adds no line end.
    EXPECT_EQ(printed([] { output_it("ignored %d", v); }), "1.000000 2.000000 3.000000");
}

TEST(Console, VerboseOnlyForm) {
    par_verbose = 0;
    EXPECT_EQ(printed([] { output_it_if_verbose("chatty\n"); }), "");
    par_verbose = 1;
    EXPECT_EQ(printed([] { output_it_if_verbose("chatty\n"); }), "chatty\n");
}

TEST(Console, EmptyTextShowsNothing) { EXPECT_EQ(printed([] { output_it(""); }), ""); }

}  // namespace
