// Helpers the program waits for: how they start, the interrupt that stops them, and their status line.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/console.h"
#include "foundation/run_flags.h"
#include "invariants/outside_helpers.h"
#include "platform/child_process.h"
#include "support/complaints.h"

namespace {

// the interrupt flag, the console capture and the Command Window are put back after each case
struct HelperTest : testing::Test {
    int interrupted = reading_not_interrupted;
    ConsoleCapture capture = console_capture;
    ConsoleSink window = console_window;
    int graphics = doing_graphics;
    void TearDown() override {
        reading_not_interrupted = interrupted;
        console_capture = capture;
        console_window = window;
        doing_graphics = graphics;
    }
};

// what reached the console while a case ran; the first "still working" line asks for the interrupt,
// as the hang-up signal would
std::string console_seen;
bool watch_console(const char* text) {
    console_seen += text;
    if (console_seen.find("is still working") != std::string::npos) reading_not_interrupted = 0;
    return true;
}
void watch_window(const char* text) { watch_console(text); }

bool gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

TEST_F(HelperTest, TheInterruptKillsTheHelperAndComplains) {
    ComplaintCollector complaints;
    reading_not_interrupted = 0;
    const pid_t child = start_helper({"sleep", "60"}, true);
    ASSERT_GT(child, 0);
    int status = 0;
    EXPECT_FALSE(wait_for_helper(child, status, {"/bin/sleep"}));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(gone(child)) << "killed and collected";
    ASSERT_EQ(complaints.seen().size(), 1u);
    EXPECT_EQ(complaints.seen()[0], "!`sleep' stopped by the interrupt");

    // the helpers' road says so to its callers, which then print nothing of their own
    char script[] = "/tmp/nodarium-helper-XXXXXX";
    const int fd = mkstemp(script);
    ASSERT_GE(fd, 0);
    const char text[] = "#!/bin/sh\nexec sleep 60\n";
    ASSERT_EQ(write(fd, text, sizeof text - 1), static_cast<ssize_t>(sizeof text - 1));
    close(fd);
    chmod(script, 0700);
    EXPECT_EQ(run_outside_program({script}, nullptr, nullptr, nullptr, true), helper_stopped);
    unlink(script);
    EXPECT_EQ(complaints.seen().size(), 2u);
}

// a process ended, or a zombie nobody collects
bool ended(pid_t pid) {
    if (gone(pid)) return true;
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE* f = fopen(path, "r");
    if (!f) return true;
    char state = 0;
    const bool read = fscanf(f, "%*d %*s %c", &state) == 1;
    fclose(f);
    return !read || state == 'Z';
}

TEST_F(HelperTest, TheInterruptEndsWhatTheHelperStartedToo) {
    ComplaintCollector complaints;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child =
        start_helper({"/bin/sh", "-c", "sleep 60 & echo $! >&3; wait"}, false, {{3, "", 0, told[1]}});
    close(told[1]);
    ASSERT_GT(child, 0);
    char line[32] = "";
    ASSERT_GT(read(told[0], line, sizeof line - 1), 0);
    close(told[0]);
    const pid_t grandchild = static_cast<pid_t>(atoi(line));
    ASSERT_GT(grandchild, 0);
    EXPECT_EQ(getpgid(child), child) << "the helper leads its own group";
    EXPECT_EQ(getpgid(grandchild), child) << "what it starts is in its group";
    reading_not_interrupted = 0;
    int status = 0;
    EXPECT_FALSE(wait_for_helper(child, status, {"/bin/sh"}));
    for (int k = 0; k < 100 && !ended(grandchild); k++) usleep(20000);
    EXPECT_TRUE(ended(grandchild)) << "the helper's own child outlived the stop";
}

// the blocked signals a status file shows (its "SigBlk:" line, in hexadecimal); ~0 when unreadable
unsigned long long blocked_signals(const std::string& status) {
    const size_t at = status.find("SigBlk:");
    return at == std::string::npos ? ~0ULL : strtoull(status.c_str() + at + 7, nullptr, 16);
}

TEST_F(HelperTest, AHelperRunsWithOurSignalMaskAndWeKeepIt) {
    // signals are held off while the child starts: its program still gets our mask, and we get it back
    sigset_t usr2, kept;
    sigemptyset(&usr2);
    sigaddset(&usr2, SIGUSR2);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &usr2, &kept), 0);
    char ours[4096] = "";
    FILE* own = fopen("/proc/thread-self/status", "r");
    ASSERT_TRUE(own);
    const size_t got = fread(ours, 1, sizeof ours - 1, own);
    fclose(own);
    ours[got] = 0;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t child = start_helper({"/bin/cat", "/proc/self/status"}, false, {{1, "", 0, out[1]}});
    close(out[1]);
    sigset_t now;
    pthread_sigmask(SIG_SETMASK, &kept, &now);
    ASSERT_GT(child, 0);
    std::string theirs;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) theirs.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    EXPECT_TRUE(wait_for_helper(child, status, {"/bin/cat"}));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(blocked_signals(theirs), blocked_signals(ours));
    EXPECT_NE(blocked_signals(theirs) & (1ULL << (SIGUSR2 - 1)), 0ULL);
    EXPECT_EQ(sigismember(&now, SIGUSR2), 1) << "our mask after the start";
    EXPECT_EQ(sigismember(&now, SIGTERM), 0) << "our mask after the start";
}

// starts the shell on script with its standard error the read end *status_fd, the console watched as the
// Command Window; the child, or -1
pid_t start_watched_helper(const char* script, int* status_fd) {
    console_seen.clear();
    // the status is a notice: it reaches the window past a script's capture, which takes the complaint
    console_capture = watch_console;
    console_window = watch_window;
    doing_graphics = 1;
    int error[2];
    if (pipe(error) != 0) return -1;
    const pid_t child = start_helper({"/bin/sh", "-c", script}, false, {{2, "", 0, error[1]}});
    close(error[1]);
    *status_fd = error[0];
    return child;
}

TEST_F(HelperTest, ALongHelperShowsItsStatusLineOnceAndPassesOnTheRest) {
    ComplaintCollector complaints;
    int error = -1;
    const pid_t child = start_watched_helper(
        "echo '48 crossings, by the walk' >&2; echo 'a later line' >&2; exec sleep 60", &error);
    ASSERT_GT(child, 0);
    testing::internal::CaptureStderr();
    int status = 0;
    EXPECT_FALSE(wait_for_helper(child, status, {"/bin/sh", error}));
    const std::string passed_on = testing::internal::GetCapturedStderr();
    close(error);
    // once, then the stop's complaint
    EXPECT_EQ(console_seen, "`sh' is still working: 48 crossings, by the walk\n *** `sh' stopped by the interrupt\n");
    EXPECT_EQ(passed_on, "a later line\n");
    EXPECT_TRUE(gone(child));
}

TEST_F(HelperTest, AHelperStoppedBeforeItsStatusIsDueStillTellsWhatItWasDoing) {
    ComplaintCollector complaints;
    int error = -1;
    const pid_t child = start_watched_helper("echo '48 crossings, by the walk' >&2; exec sleep 60", &error);
    ASSERT_GT(child, 0);
    // its status line is there to be read, and the interrupt comes at once
    pollfd written = {error, POLLIN, 0};
    ASSERT_EQ(poll(&written, 1, 30000), 1);
    reading_not_interrupted = 0;
    int status = 0;
    EXPECT_FALSE(wait_for_helper(child, status, {"/bin/sh", error}));
    close(error);
    EXPECT_EQ(console_seen, " *** `sh' stopped by the interrupt\n`sh' was working: 48 crossings, by the walk\n");
    EXPECT_TRUE(gone(child));
}

TEST_F(HelperTest, AQuickHelperKeepsItsStatusUnlessItFails) {
    struct Case {
        const char* script;
        int exit_status;
        const char* on_stderr;
    };
    const Case cases[] = {
        {"echo working >&2; echo answer", 0, ""},
        {"echo working >&2; echo 'a warning' >&2", 0, "a warning\n"},
        {"echo 'bad input' >&2; exit 3", 3, "bad input\n"},
        {"printf 'no line end' >&2; exit 1", 1, "no line end\n"},
        {"exit 0", 0, ""},
    };
    for (const Case& c : cases) {
        int error[2];
        ASSERT_EQ(pipe(error), 0);
        const pid_t child = start_helper({"/bin/sh", "-c", c.script}, false, {{1, "/dev/null", O_WRONLY}, {2, "", 0, error[1]}});
        close(error[1]);
        ASSERT_GT(child, 0) << c.script;
        testing::internal::CaptureStderr();
        int status = 0;
        EXPECT_TRUE(wait_for_helper(child, status, {"/bin/sh", error[0]})) << c.script;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.on_stderr) << c.script;
        close(error[0]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit_status) << c.script;
    }
}

TEST_F(HelperTest, AHelperThatCannotStartIsNoChild) {
    struct Case {
        const char* what;
        std::vector<std::string> argv;
        bool search;
        std::vector<StreamSetup> streams;
    };
    const Case cases[] = {
        {"no such program along PATH", {"no-such-nodarium-helper"}, true, {}},
        {"no such path", {"/no/such/helper"}, false, {}},
        {"an input that is not there", {"/bin/cat"}, false, {{0, "/no/such/input", 0}}},
    };
    for (const Case& c : cases) {
        errno = 0;
        EXPECT_EQ(start_helper(c.argv, c.search, c.streams), -1) << c.what;
        EXPECT_EQ(errno, ENOENT) << c.what;
    }
    // the watcher of the children's groups may run on: no ended child is left uncollected
    int status = -1;
    EXPECT_LE(waitpid(-1, &status, WNOHANG), 0) << "no child left behind";
}

}  // namespace
