// Complaints: the error/notice forms, the repeat filter, exhibit mode and the fatal exits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "support/complaints.h"
#include "support/printed.h"

namespace {

// Returns what this one call put on standard output, nothing before or after it. The repeat store
// is not cleared between calls, so the result of a notice depends on the complaints made before it
// in the same process.
std::string complained(const char* text) {
    testing::internal::CaptureStdout();
    complain(text);
    return testing::internal::GetCapturedStdout();
}

TEST(Complain, ErrorsRepeatButNoticesDoNot) {
    EXPECT_EQ(complained("!err"), " *** err\n");
    EXPECT_EQ(complained("!err"), " *** err\n");
    EXPECT_EQ(complained("a notice"), " *** a notice\n");
    EXPECT_EQ(complained("a notice"), "");
    // Four complaints were made and one was filtered, yet until_complaints is 4: it counts the
    // filtered repeat as well, while par_panic stays at 1 however many errors came. The exact
    // numbers need counters that start at zero.
    EXPECT_EQ(par_panic, 1);
    EXPECT_EQ(until_complaints, 4);
}

// One row of the repeat filter: second is complained about straight after first, and
// second_printed tells whether it must still appear.
struct RepeatCase {
    const char* what;
    const char* first;
    const char* second;
    bool second_printed;
};

// The rows also show that the last character of a short notice does not count: abd after abc is a
// repeat although the third character differs, while xbc differs in the first and is new.
const RepeatCase repeat_cases[] = {
    {"nine shared characters make a repeat", "abcdefghi one", "abcdefghi two", false},
    {"nine characters differing in the last", "abcdefghi", "abcdefghj", false},
    {"three characters differing in the third", "abc", "abd", false},
    {"three characters differing in the first", "abc", "xbc", true},
    {"a different beginning is new", "first notice", "second notice", true},
};

TEST(Complain, RepeatFilterComparesLeadingCharacters) {
    for (const RepeatCase& c : repeat_cases) {
        // Puts the same text into the store before each row. Without it a row would start from the
        // texts of the row above, and abcdefghi in the second row would follow abcdefghi two from
        // the first.
        complained("!reset the store");  // errors also fill the repeat store
        complained(c.first);
        std::string out = complained(c.second);
        EXPECT_EQ(!out.empty(), c.second_printed) << c.what;
    }
}

TEST(Complain, OneCharacterNoticeIsNeverPrinted) {
    EXPECT_EQ(complained("x"), "");
    // A notice that prints nothing still leaves its mark: the flag is set and the complaint is
    // counted.
    EXPECT_EQ(par_panic, 1);
    EXPECT_EQ(until_complaints, 1);
    // The single mark is an error with an empty text. Errors pass the filter, so the bare frame is
    // printed.
    EXPECT_EQ(complained("!"), " *** \n");
}

TEST(Complain, FirstComplaintIsAlwaysNew) { EXPECT_EQ(complained("hello"), " *** hello\n"); }

TEST(Complain, ExhibitModeSwallowsEverything) {
    exhibit_mode = 1;
    EXPECT_EQ(complained("!hidden"), "");
    // The swallowed error is not counted here, unlike a filtered repeat, but par_panic is still
    // set. So the flag must be set before exhibit mode ends the call, and the counting must come
    // after.
    EXPECT_EQ(until_complaints, 0);
    EXPECT_EQ(par_panic, 1);
    exhibit_mode = 0;
}

TEST(Complain, FormattingForms) {
    testing::internal::CaptureStdout();
    complain("!unknown option `%s'", "zz");
    complain("!bad count %d", 3);
    complain("!pair %d %d", 4, 5);
    complain("!value %.1f", 2.5);
    // The line number and file name go on a second line after the message, which keeps its own
    // frame.
    bad_complain("!broken", 12, "knot.nds");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " *** unknown option `zz'\n *** bad count 3\n *** pair 4 5\n *** value 2.5\n"
              " *** broken\n         Line 12 in file knot.nds\n");
}

TEST(Complain, LongComplaintsArePrintedWhole) {
    // past output_it's 399-byte limit: shown in full, not swapped for a length complaint
    const std::string notice(600, 'n');
    EXPECT_EQ(complained(notice.c_str()), " *** " + notice + "\n");
    const std::string file(700, 'f');
    testing::internal::CaptureStdout();
    // This time the message is short and the file name is the long part, so the second line has to
    // get past the limit too.
    bad_complain("!unreadable", 3, file.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** unreadable\n         Line 3 in file " + file + "\n");
}

TEST(Complain, DebugModeCopiesEveryComplaintToStandardError) {
    par_debug_mode = 64387;
    testing::internal::CaptureStderr();
    // Standard output is captured just to keep it off the terminal, and its text is dropped below.
    // The second notice is filtered there, but the copy to standard error is made regardless of
    // the filter.
    testing::internal::CaptureStdout();
    complain("same");
    complain("same");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: same\nError: same\n");
    par_debug_mode = 0;
}

TEST(Complain, AnObserverSeesEveryComplaintEvenTheFilteredRepeats) {
    std::vector<std::string> seen;
    const std::string out = printed([&] {
        ComplaintCollector collector;
        complain("a notice said twice");
        complain("a notice said twice");
        complain("!an error");
        // The list is copied out while the collector still exists; it is destroyed when the lambda
        // ends, which is before the observer pointer is checked.
        seen = collector.seen();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a notice said twice", "a notice said twice", "!an error"}));
    EXPECT_EQ(out, " *** a notice said twice\n *** an error\n");
    EXPECT_EQ(complaint_observer, nullptr) << "the collector puts the previous observer back";
}

TEST(ComplainDeathTest, DieUponComplaintTakesTheFatalPath) {
    char note[] = "/tmp/nodarium-panick-XXXXXX";
    int fd = mkstemp(note);
    ASSERT_GE(fd, 0);
    close(fd);
    // The child process of the death test inherits this name, so the note it writes can be read
    // here afterwards.
    snprintf(panickExitFilename, sizeof panickExitFilename, "%s", note);
    // The statement runs in a child, so par_die_upon_complaint stays unset in this process. Had
    // the notice ended the program, the fatal text would not name boom. The status is masked
    // because a parent sees just its low eight bits.
    EXPECT_EXIT(
        {
            par_die_upon_complaint = 1;
            complain("a notice does not end the program");
            complain("!boom");
        },
        testing::ExitedWithCode(fatal_exit_status & 0xff),
        testing::HasSubstr("\n\n *** Fatal error: boom\n     I'm outa here!!\n\n"));
    std::ifstream in(note);
    std::stringstream text;
    text << in.rdbuf();
    // The two fixed lines take 34 + 5 = 39 characters. What follows varies, so it is merely
    // searched for a line starting with "at ".
    EXPECT_EQ(text.str().substr(0, 39), "Nodarium exited with fatal error:\nboom\n");
    EXPECT_NE(text.str().find("\nat "), std::string::npos);
    unlink(note);
}

TEST(ComplainDeathTest, PanicExitPrintsItsReason) {
    // Just the exit status is judged here: EXPECT_EXIT looks at standard error, while the reason
    // goes to standard output, which the next test reads.
    EXPECT_EXIT(
        {
            par_silent = 1;
            panic_exit("too many bad input lines");
        },
        testing::ExitedWithCode(fatal_exit_status & 0xff), "");
}

TEST(Complain, PanicExitText) {
    // the exit itself is checked above; here, what it prints (in a child, read through a pipe)
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t child = fork();
    if (child == 0) {
        // Standard output becomes the pipe before panic_exit runs. The child must not come back
        // from that call, or it would go on through the parent's half of the test.
        dup2(pipefd[1], 1);
        par_silent = 1;
        panic_exit("too many bad input lines");
    }
    // The parent has to close its own copy of the write end; otherwise read would wait for ever
    // instead of returning 0 once the child is gone.
    close(pipefd[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(out, "    ****** Panic exit!  (reason: too many bad input lines) ******\n\n\n");
    EXPECT_EQ(WEXITSTATUS(status), fatal_exit_status & 0xff);
}

TEST(Complain, FatalExitShowsALongMessageOnTheConsole) {
    // a message near the 400-byte buffer plus the fatal framing passes output_it's limit
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    // The framing adds 20 characters before the message and 23 after it, so 380 becomes 423, past
    // the 399 at which output_it refuses a text.
    const std::string message(380, 'm');
    pid_t child = fork();
    if (child == 0) {
        dup2(pipefd[1], 1);
        // The folder does not exist, so the child cannot create a note and leaves no file behind.
        snprintf(panickExitFilename, sizeof panickExitFilename, "/nonexistent-folder/note.txt");
        par_die_upon_complaint = 1;
        complain(("!" + message).c_str());
    }
    close(pipefd[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // (what follows it depends on whether `say` is registered here)
    const std::string shown = "\n\n *** Fatal error: " + message + "\n     I'm outa here!!\n\n";
    EXPECT_EQ(out.substr(0, shown.size()), shown);
    EXPECT_EQ(WEXITSTATUS(status), fatal_exit_status & 0xff);
}

TEST(Complain, DateStampFormat) {
    char date[102];
    get_the_date(date, true);
    // MatchesRegex has to match the whole text, and the time itself varies, so the form alone is
    // checked. A day below ten may be padded with a space.
    EXPECT_THAT(date, testing::MatchesRegex("[A-Z][a-z]{2} [ 0-9][0-9] [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} GMT"));
}

}  // namespace
