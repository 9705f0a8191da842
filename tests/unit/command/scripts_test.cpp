// Script reading (the non-ASCII guard, interrupts), the record file's name and header, and the
// visible form of control characters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "command/scripts.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

// Runs each test inside its own temporary folder, made the current one, so that scripts and record
// files can be named without a path.
class ScriptsTest : public testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        char pattern[] = "/tmp/nd-scripts-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::current_path(root);
        // Script names such as bad.nds are looked up along the path, and this entry makes the
        // current folder part of it.
        push_path_entry(first_path_entry, ".");
        initialize_parameters();
        main_looping = 1;
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted, otherwise the next test would start
        // in a folder that no longer exists.
        fs::current_path("/");
        fs::remove_all(root);
    }
};

TEST_F(ScriptsTest, ElevenNonAsciiLinesEndTheScript) {
    struct Case {
        int bad_lines;
        int chnseg_after;
    };
    // Ten bad lines are tolerated and the assignment after them runs, giving 9; the eleventh ends
    // the script first, so the value stays 7.
    for (const Case c : {Case{10, 9}, Case{11, 7}}) {
        std::string text;
        for (int k = 0; k < c.bad_lines; k++) text += "\xc3\xa9t\xc3\xa9\n";
        text += "chnseg = 9\n";
        write_file(root / "bad.nds", text);
        par_cheapo_nseg = 7;
        testing::internal::CaptureStdout();
        // The result is 1 whether or not the script was cut short, so only the parameter and the
        // message tell the two cases apart.
        EXPECT_EQ(read_input_from_file("bad.nds"), 1);
        const std::string said = testing::internal::GetCapturedStdout();
        EXPECT_EQ(par_cheapo_nseg, c.chnseg_after) << c.bad_lines << " bad lines";
        EXPECT_EQ(said.find("File seems to contain non-ascii characters") != std::string::npos, c.bad_lines == 11);
        // The flag must be back at 0 even when reading stops early.
        EXPECT_EQ(read_from_file, 0);
    }
}

TEST_F(ScriptsTest, InterruptedReadingRunsNoLine) {
    write_file(root / "s.nds", "chnseg = 9\n");
    par_cheapo_nseg = 7;
    // The flag reads in the negative: 0 means an interrupt is pending. The file is still reported
    // as read, but its line does not run.
    reading_not_interrupted = 0;
    EXPECT_EQ(read_input_from_file("s.nds"), 1);
    EXPECT_EQ(par_cheapo_nseg, 7);
    reading_not_interrupted = 1;
    EXPECT_EQ(read_input_from_file("s.nds"), 1);
    EXPECT_EQ(par_cheapo_nseg, 9);
    EXPECT_STREQ(last_script_file_read, "s.nds");
}

TEST_F(ScriptsTest, RecordFilesTakeTheFirstFreeNameAndHoldTheOutputAfterTheHeader) {
    commandDispatch::addDispatches();
    par_verbose = 0;
    // With out.txt and out-1.txt taken, the next free name is out-2.txt, and neither existing file
    // may be touched.
    write_file(root / "out.txt", "mine\n");
    write_file(root / "out-1.txt", "mine too\n");
    testing::internal::CaptureStdout();
    record_info("out", "echo hello", 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello\n");
    // A null pointer here shows that recording has ended.
    EXPECT_EQ(fp_record, nullptr);
    EXPECT_STREQ(record_file_name, "out-2.txt");
    EXPECT_EQ(read_all(root / "out.txt"), "mine\n");
    EXPECT_EQ(read_all(root / "out-1.txt"), "mine too\n");
    const std::string made = read_all(root / "out-2.txt");
    // The time differs from run to run, so the header is matched by its form; one blank line
    // separates it from the recorded output.
    EXPECT_TRUE(std::regex_match(made, std::regex("% recorded \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\n\nhello\n")))
        << made;
}

TEST_F(ScriptsTest, ControlCharactersAreShownByName) {
    testing::internal::CaptureStdout();
    // Tab and the non-ASCII byte both appear as XX, while carriage return and newline have names.
    // The z can follow the hex escape directly because it is no hex digit.
    echo_input_line("a\tb\r\n\xc3z");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a!!XXb!!CR!!NL!!XXz\n");
}

}  // namespace
