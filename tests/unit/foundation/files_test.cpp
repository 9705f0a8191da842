// File search along the folder lists, the one-call switches, noclobber, the small file helpers,
// and the scratch files.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "support/complaints.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

// The line end is kept and a line is cut at 199 characters. An empty file gives an empty string,
// not an error.
std::string first_line(FILE* f) {
    char line[200] = "";
    if (!fgets(line, sizeof line, f)) return "";
    return line;
}

// A fresh folder as the working folder, with sub-folders the lists can point at.
class FilesTest : public testing::Test {
protected:
    fs::path root;

    // mkdtemp writes the chosen name into the array, so the pattern must not be a constant. A
    // failed assertion here keeps the test body from running. The working folder belongs to the
    // whole process and makes "." in the path lists mean root.
    void SetUp() override {
        char pattern[] = "/tmp/nd-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* sub : {"a", "b", "exec", "home", "temp"}) fs::create_directory(root / sub);
        fs::current_path(root);
    }
    // The working folder is left before it is removed. Just the folders are undone here: path
    // lists and global switches that a test sets are not put back by the fixture.
    void TearDown() override {
        fs::current_path("/");
        fs::remove_all(root);
    }
    std::string in(const char* sub) const { return (root / sub).string(); }
};

TEST_F(FilesTest, ReadListIsSearchedInOrderAndTheFoundPathGoesIntoComment) {
    push_path_entry(first_path_entry, in("b").c_str());
    // A new entry goes to the front of the list, so the folder pushed last is searched first: "."
    // before b.
    push_path_entry(first_path_entry, ".");
    write_file(root / "b" / "only-in-b", "from b\n");
    write_file(root / "b" / "both", "from b\n");
    write_file(root / "both", "from the working folder\n");

    FILE* f = nullptr;
    write_found_file_into_comment = 1;
    ASSERT_EQ(open_file("only-in-b", "r", &f), 1);
    EXPECT_EQ(first_line(f), "from b\n");
    fclose(f);
    EXPECT_EQ(std::string(comment), in("b") + "/only-in-b");

    // A mark in comment shows that the next call leaves it alone, now that the switch has gone
    // back to 0.
    snprintf(comment, sizeof comment, "untouched");
    ASSERT_EQ(open_file("both", "r", &f), 1);  // "." comes first; the switch was for one call only
    EXPECT_EQ(first_line(f), "from the working folder\n");
    fclose(f);
    EXPECT_STREQ(comment, "untouched");
}

TEST_F(FilesTest, AFolderIsNoFileToReadAndTheSearchGoesOnPastIt) {
    push_path_entry(first_path_entry, in("b").c_str());
    push_path_entry(first_path_entry, ".");
    // Found first, in ".", but it is a folder. On Linux fopen can open a folder for reading and
    // only the read fails, so open_file has to notice the folder itself to go on to b.
    fs::create_directory(root / "script");
    write_file(root / "b" / "script", "from b\n");

    FILE* f = nullptr;
    ASSERT_EQ(open_file("script", "r", &f), 1);
    EXPECT_EQ(first_line(f), "from b\n");
    fclose(f);
    open_file_complain_when_file_not_found = 0;
    EXPECT_EQ(open_file(in("a").c_str(), "r", &f), 0);
    // f still held the stream closed above, so this proves that a failed open clears the pointer.
    EXPECT_EQ(f, nullptr);
}

TEST_F(FilesTest, SwitchesApplyToOneCallWhicheverWayItEnds) {
    push_path_entry(first_path_entry, ".");
    write_file(root / "present", "x");
    // One name is found and one is not, so both ways out of open_file have to put the switches
    // back.
    for (const char* name : {"present", "absent"}) {
        open_file_complain_when_file_not_found = 0;
        write_found_file_into_comment = 1;
        open_file_also_look_in_Nodarium_home = 1;
        FILE* f = nullptr;
        if (open_file(name, "r", &f)) fclose(f);
        EXPECT_EQ(open_file_complain_when_file_not_found, 1) << name;
        EXPECT_EQ(write_found_file_into_comment, 0) << name;
        EXPECT_EQ(open_file_also_look_in_Nodarium_home, 0) << name;
    }
}

TEST_F(FilesTest, SilentOpenPrintsNothingAndTheNextOpenComplainsAgain) {
    push_path_entry(first_path_entry, ".");
    FILE* f = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(open_file_silently("missing", "r", &f), 0);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    // The same name is opened again to show that the silence did not outlast the first call.
    EXPECT_EQ(open_file("missing", "r", &f), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** can't open file `missing'\n");
}

TEST_F(FilesTest, AbsoluteNameIsTriedOnceUnchangedWhateverTheList) {
    const std::string absolute = in("a") + "/abs";
    write_file(absolute, "absolute\n");
    push_path_entry(first_path_entry, in("b").c_str());
    push_path_entry(first_path_entry, ".");
    // In this mode each path that is tried prints a "looking for" line, so the captured text shows
    // how many tries were made and in what order.
    par_debug_mode = 1;
    FILE* f = nullptr;
    testing::internal::CaptureStdout();
    ASSERT_EQ(open_file(absolute.c_str(), "r", &f), 1);
    fclose(f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "looking for `" + absolute + "'\n");

    // a missing absolute name is not retried under the list's folders
    testing::internal::CaptureStdout();
    EXPECT_EQ(open_file("/no/such/file", "r", &f), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "looking for `/no/such/file'\n *** can't open file `/no/such/file'\n");
    par_debug_mode = 0;

    // an empty write list still tries it
    ASSERT_EQ(open_file((in("a") + "/written").c_str(), "w", &f), 1);
    fclose(f);
    EXPECT_TRUE(fs::exists(root / "a" / "written"));
}

TEST_F(FilesTest, EachModeUsesItsOwnListAndExecuteOpensForReading) {
    // Each list points at a different folder, so where a file is found tells which list was used.
    push_path_entry(first_path_entry, in("a").c_str());
    push_path_entry(first_write_path_entry, in("b").c_str());
    push_path_entry(first_exec_path_entry, in("exec").c_str());
    write_file(root / "exec" / "tool", "#!/bin/sh\n");

    FILE* f = nullptr;
    // The mode x picks the list for programs but opens the file for reading, as the line read next
    // shows. It is not the exclusive create that wx asks for in the tests further down.
    ASSERT_EQ(open_file("tool", "x", &f), 1);
    EXPECT_EQ(first_line(f), "#!/bin/sh\n");
    fclose(f);
    EXPECT_EQ(open_file_silently("tool", "r", &f), 0);  // not on the read list

    ASSERT_EQ(open_file("out.txt", "w", &f), 1);
    fputs("one\n", f);
    fclose(f);
    // Appending searches the same list as writing, so it reaches the file just made and adds to
    // it.
    ASSERT_EQ(open_file("out.txt", "a", &f), 1);
    fputs("two\n", f);
    fclose(f);
    EXPECT_EQ(read_all(root / "b" / "out.txt"), "one\ntwo\n");

    EXPECT_EQ(open_file_silently("out.txt", "q", &f), 0);  // no list serves another mode
}

TEST_F(FilesTest, TemporaryLocationComesFirstAndHomeOnlyWhenAsked) {
    push_path_entry(first_path_entry, ".");
    write_file(root / "doc", "working folder\n");
    write_file(root / "temp" / "doc", "temporary\n");
    write_file(root / "home" / "homefile", "home\n");
    std::string temp = in("temp"), home = in("home");

    FILE* f = nullptr;
    // The global borrows the string's own buffer. It has to be cleared again before temp goes out
    // of scope, or later searches would read freed memory.
    temporary_path = temp.data();
    ASSERT_EQ(open_file("doc", "r", &f), 1);
    EXPECT_EQ(first_line(f), "temporary\n");
    fclose(f);
    temporary_path = nullptr;

    nodarium_home = home.data();
    // Knowing the home folder is not enough; it is searched when the switch for that one call is
    // set.
    EXPECT_EQ(open_file_silently("homefile", "r", &f), 0);
    open_file_also_look_in_Nodarium_home = 1;
    ASSERT_EQ(open_file("homefile", "r", &f), 1);
    EXPECT_EQ(first_line(f), "home\n");
    fclose(f);
    nodarium_home = nullptr;
}

TEST_F(FilesTest, NoclobberRefusesExistingFilesOnEveryRouteAndAllowsNewOnes) {
    push_path_entry(first_write_path_entry, ".");
    write_file(root / "kept", "original\n");
    write_file(root / "temp" / "kept-too", "original\n");
    par_noclobber = 1;

    FILE* f = nullptr;
    testing::internal::CaptureStdout();
    EXPECT_EQ(open_file("kept", "w", &f), 0);
    // This is plain output, not a complaint: it lacks the *** frame.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "file `kept' already exists, ignoring save...\n");
    EXPECT_EQ(read_all(root / "kept"), "original\n");

    std::string temp = in("temp");
    temporary_path = temp.data();
    testing::internal::CaptureStdout();
    // Appending is refused too, although it would keep the old text, and the file is noticed in
    // the temporary location as well. The message then names the path that was found, not the name
    // asked for.
    EXPECT_EQ(open_file("kept-too", "a", &f), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "file `" + temp + "/kept-too' already exists, ignoring save...\n");
    EXPECT_EQ(read_all(root / "temp" / "kept-too"), "original\n");
    temporary_path = nullptr;

    ASSERT_EQ(open_file("new-file", "w", &f), 1);
    fclose(f);
    EXPECT_TRUE(fs::exists(root / "new-file"));
}

// A FIFO nobody writes, a device that never ends and a socket are no files to read: each is refused at once
// with one complaint, on the searched and on the direct road, and the search does not go on past it.
TEST_F(FilesTest, OnlyRegularFilesAreReadAndNothingBlocks) {
    push_path_entry(first_path_entry, ".");
    // Pushed last, so b is searched first and its FIFO comes before the regular file of the same
    // name in ".". Getting 0 therefore shows that the search stopped at the FIFO.
    push_path_entry(first_path_entry, in("b").c_str());
    // Opening a FIFO for reading normally waits for a writer, and there is none here: a plain open
    // would hang the test.
    ASSERT_EQ(mkfifo((root / "b" / "fifo").c_str(), 0600), 0);
    write_file(root / "fifo", "a regular file further along the list\n");
    struct Case {
        std::string name, complaint;
    } cases[] = {
        {"fifo", "!`" + in("b") + "/fifo' is not a regular file"},
        {"/dev/zero", "!`/dev/zero' is not a regular file"},
        {"/dev/null", "!`/dev/null' is not a regular file"},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"r", "rb"}) {
            ComplaintCollector seen;
            // A value that is not null and is not dereferenced, so the check below sees whether
            // the failed open really cleared f.
            FILE* f = reinterpret_cast<FILE*>(1);
            EXPECT_EQ(open_file(c.name.c_str(), mode, &f), 0) << c.name << " " << mode;
            EXPECT_EQ(f, nullptr);
            ASSERT_EQ(seen.seen().size(), 1u) << c.name << " " << mode;
            EXPECT_EQ(seen.seen()[0], c.complaint);
        }
        ComplaintCollector seen;
        // open_regular_file does not search the lists, so it gets the path that the search would
        // have ended at.
        const std::string path = c.name[0] == '/' ? c.name : in("b") + "/" + c.name;
        EXPECT_EQ(open_regular_file(path.c_str(), "r"), nullptr) << c.name;
        EXPECT_EQ(seen.seen(), std::vector<std::string>{c.complaint});
    }
    // a folder is still stepped over quietly, and a regular file opens for reading as before
    EXPECT_EQ(open_regular_file(root.c_str(), "r"), nullptr);
    // errno tells a folder from the other refusals, which lets a search step over it while the
    // rest stop with a complaint.
    EXPECT_EQ(errno, EISDIR);
    FILE* f = open_regular_file((root / "fifo").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(first_line(f), "a regular file further along the list\n");
    fclose(f);
}

// While writing is refused every write mode of open_file refuses with one complaint and makes no file;
// reading goes on; afterwards writing works again.
TEST_F(FilesTest, WritingIsRefusedThroughTheOneFlag) {
    push_path_entry(first_write_path_entry, ".");
    push_path_entry(first_path_entry, ".");
    write_file(root / "kept", "original\n");
    file_writing_refused = 1;
    for (const char* mode : {"w", "wb", "a", "ab"}) {
        // A new collector for each mode: the two refused calls must give exactly two complaints,
        // one for each name.
        ComplaintCollector seen;
        FILE* f = nullptr;
        EXPECT_EQ(open_file("kept", mode, &f), 0) << mode;
        EXPECT_EQ(open_file("new-file", mode, &f), 0) << mode;
        EXPECT_EQ(seen.seen(), (std::vector<std::string>{
                                   "!writing `kept' refused: a knot file's own command line may not write files",
                                   "!writing `new-file' refused: a knot file's own command line may not write files"}));
    }
    // Code that writes without open_file can ask directly; the argument names what was about to be
    // written.
    EXPECT_TRUE(writing_refused("teximage write"));
    FILE* f = nullptr;
    // Reading does not depend on the flag, which is still set here.
    ASSERT_EQ(open_file("kept", "r", &f), 1);
    fclose(f);
    file_writing_refused = 0;
    EXPECT_FALSE(writing_refused("teximage write"));
    EXPECT_EQ(read_all(root / "kept"), "original\n");
    // The refusal has to come before the file is created, so not even an empty one may be left.
    EXPECT_FALSE(fs::exists(root / "new-file"));
    ASSERT_EQ(open_file("new-file", "w", &f), 1);
    fclose(f);
}

TEST_F(FilesTest, ExistenceAndFullPathnameFollowTheReadList) {
    push_path_entry(first_path_entry, in("a").c_str());
    write_file(root / "a" / "here", "x");
    EXPECT_EQ(fileExists("here"), 1);
    EXPECT_EQ(fileExists("nowhere"), 0);

    bool found = false;
    // The result is the folder from the list joined with the name, and found tells success from
    // failure.
    EXPECT_EQ(getFullPathname("here", found), in("a") + "/here");
    EXPECT_TRUE(found);
    testing::internal::CaptureStdout();
    // found is still true from the call above, so the check after this one shows that a failure
    // writes it too.
    EXPECT_EQ(getFullPathname("nowhere", found), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** can't open file `nowhere'\n");
    EXPECT_FALSE(found);
}

TEST_F(FilesTest, CloseFileReportsAFailedClose) {
    // Writes to this device fail for lack of space. The short text first fits in the stream's
    // buffer, so the error shows up when the close flushes it, which is the case that close_file
    // has to report.
    FILE* full = fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    testing::internal::CaptureStdout();  // flushes every stream: write only after it
    fputs("this cannot be flushed", full);
    EXPECT_EQ(close_file(full), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** Error closing file\n");

    FILE* fine = fopen("fine", "w");
    EXPECT_EQ(close_file(fine), 1);
}

// the names in the folder that a replacing write left behind
std::vector<std::string> temporaries_in(const fs::path& folder) {
    std::vector<std::string> left;
    // rfind with start 0 can match at the beginning and nowhere else, so it tests the prefix.
    // Sub-folders are not entered; a test asks for each folder it cares about.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".nd-save-", 0) == 0) left.push_back(entry.path().string());
    return left;
}

// A write never blocks on a FIFO and never writes into a device: each gets one complaint and stays what it
// was, whether named or reached through a link, in every write mode.
TEST_F(FilesTest, WritingRefusesWhatIsNoRegularFileWithoutBlocking) {
    push_path_entry(first_write_path_entry, ".");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    fs::create_symlink("/dev/zero", "zero-link");
    fs::create_symlink("pipe", "pipe-link");
    // The four names cover a FIFO and a device, each reached both by its own name and through a
    // link.
    for (const char* name : {"pipe", "zero-link", "pipe-link", "/dev/null"}) {
        for (const char* mode : {"w", "wb", "a"}) {
            ComplaintCollector seen;
            // Again a value that is not null, to see that the refusal clears it.
            FILE* f = reinterpret_cast<FILE*>(1);
            EXPECT_EQ(open_file(name, mode, &f), 0) << name << " " << mode;
            EXPECT_EQ(f, nullptr);
            EXPECT_EQ(seen.seen(), std::vector<std::string>{"!`" + std::string(name) + "' is not a regular file"})
                << name << " " << mode;
        }
    }
    // A save that renames a finished temporary over the name would have turned the FIFO into a
    // regular file and the link into a copy.
    EXPECT_TRUE(fs::is_fifo("pipe"));
    EXPECT_TRUE(fs::is_symlink("zero-link"));
    EXPECT_TRUE(temporaries_in(root).empty());
}

// A written file replaces the old one only when it is closed: until then the old one is whole, a link
// stays a link with its target written, the mode is kept, a hard-linked file is written in place and an
// abandoned write changes nothing.
TEST_F(FilesTest, AWriteReplacesTheOldFileOnlyOnceClosed) {
    push_path_entry(first_write_path_entry, ".");
    write_file(root / "a" / "target", "old target\n");
    fs::create_symlink("a/target", "link");
    write_file(root / "plain", "old plain\n");
    fs::permissions(root / "plain", fs::perms(0640));
    write_file(root / "shared", "old shared\n");
    fs::create_hard_link(root / "shared", root / "b" / "other-name");

    FILE* f = nullptr;
    ASSERT_EQ(open_file("plain", "w", &f), 1);
    fputs("new plain\n", f);
    // The flush sends the text out of the stream's buffer, so the old content read next proves
    // that it went to another file and was not just waiting in memory.
    fflush(f);
    EXPECT_EQ(read_all(root / "plain"), "old plain\n");
    // While the write is open the stream has a temporary beside the target; the name plain refers
    // to the old file until the close.
    EXPECT_NE(replacement_temporary(f), nullptr);
    EXPECT_EQ(close_file(f), 1);
    EXPECT_EQ(read_all(root / "plain"), "new plain\n");
    // The temporary is a new file with a mode of its own, so the old mode has to be carried over
    // before it takes the name.
    EXPECT_EQ(fs::status(root / "plain").permissions() & fs::perms::all, fs::perms(0640));

    ASSERT_EQ(open_file("link", "w", &f), 1);
    fputs("through the link\n", f);
    EXPECT_EQ(close_file(f), 1);
    // The replacement has to happen at the target in a. Renaming over the link itself would leave
    // a regular file here and the old text in the target.
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_EQ(read_all(root / "a" / "target"), "through the link\n");

    ASSERT_EQ(open_file("shared", "w", &f), 1);
    // No temporary for a file with a second name: a rename would give just one name the new file
    // and leave other-name with the old text. The price is that the old content is gone while the
    // write is under way.
    EXPECT_EQ(replacement_temporary(f), nullptr);
    fputs("new shared\n", f);
    EXPECT_EQ(close_file(f), 1);
    EXPECT_EQ(read_all(root / "b" / "other-name"), "new shared\n");

    ASSERT_EQ(open_file("plain", "w", &f), 1);
    fputs("never seen\n", f);
    // Closes the stream and drops the temporary, so f must not be closed again.
    abandon_file(f);
    EXPECT_EQ(read_all(root / "plain"), "new plain\n");
    // An append is also held back until the close, so the new file has to start with the old text
    // for both lines to be there.
    ASSERT_EQ(open_file("plain", "a", &f), 1);
    fputs("added\n", f);
    EXPECT_EQ(close_file(f), 1);
    EXPECT_EQ(read_all(root / "plain"), "new plain\nadded\n");
    EXPECT_TRUE(temporaries_in(root).empty());
    EXPECT_TRUE(temporaries_in(root / "a").empty());
}

// A write that fails (here past a file-size limit) keeps the old file, removes the temporary and says the
// file was not written; a plain fclose keeps the old file too. The limit is set in a child.
TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    push_path_entry(first_write_path_entry, ".");
    write_file(root / "kept", "old\n");
    write_file(root / "kept-too", "old too\n");
    // The limit is set in a child because an ordinary process cannot raise a lowered hard limit
    // again, and it would hold for the tests that follow.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. When it is ignored, the write past the limit
        // fails with an error that the close can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        const std::string block(1000, 'x');
        ComplaintCollector seen;
        testing::internal::CaptureStdout();
        FILE* f = nullptr;
        if (!open_file("kept", "w", &f)) _exit(4);
        // Ten blocks of 1000 make 10000 bytes, well past the 4096 allowed.
        for (int i = 0; i < 10; i++) fputs(block.c_str(), f);
        const int closed = close_file(f);
        if (!open_file("kept-too", "w", &f)) _exit(4);
        for (int i = 0; i < 10; i++) fputs(block.c_str(), f);
        // A plain fclose on such a stream has to do the same work as close_file: report the error,
        // keep the old file and remove the temporary.
        const int plain = fclose(f);
        testing::internal::GetCapturedStdout();
        const std::vector<std::string> expected = {"!Error closing file", "!`kept' not written", "!Error closing file",
                                                   "!`kept-too' not written"};
        // A failed expectation in the child would not reach the parent, so the result travels as
        // the exit status: 3 for the limit, 4 for an open, 5 for a wrong outcome. _exit also skips
        // the exit handlers and buffers inherited from the parent.
        _exit(closed == 0 && plain != 0 && seen.seen() == expected ? 0 : 5);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Checked in the parent, after the child has ended, so this is what the failed writes really
    // left on disk.
    EXPECT_EQ(read_all(root / "kept"), "old\n");
    EXPECT_EQ(read_all(root / "kept-too"), "old too\n");
    EXPECT_TRUE(temporaries_in(root).empty());
}

// An exclusive create ("wx") never takes a name that is there: not a file, a link (even to nothing), a
// FIFO or a folder; a free name gets the file at the close, and a file that appears under the name
// while the new one is written is kept, the new one not written. In place (a recording) it is the same.
TEST_F(FilesTest, AnExclusiveCreateNeverTakesANameThatIsThere) {
    write_file(root / "file", "old\n");
    fs::create_symlink("a/nothing", "dangling");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // in_place asks for writing straight into the named file, with no temporary.
    struct Case {
        const char* what;
        const char* name;
        bool in_place;
    };
    const Case taken[] = {
        {"a file", "file", false},        {"a file, in place", "file", true}, {"a dangling link", "dangling", false},
        {"a FIFO", "pipe", false},        {"a FIFO, in place", "pipe", true}, {"a folder", "a", false},
    };
    for (const Case& c : taken) {
        ComplaintCollector seen;
        // Cleared first, so that EEXIST can come from this call alone.
        errno = 0;
        EXPECT_EQ(open_for_replacing(c.name, "wx", nullptr, c.in_place), nullptr) << c.what;
        EXPECT_EQ(errno, EEXIST) << c.what;
        // A taken name is told through errno without a complaint; what to say about it is left to
        // the caller.
        EXPECT_TRUE(seen.seen().empty()) << c.what;
    }
    EXPECT_EQ(read_all(root / "file"), "old\n");
    EXPECT_TRUE(fs::is_fifo("pipe"));
    // An ordinary create would follow the dangling link and make the file it points to.
    EXPECT_FALSE(fs::exists(root / "a" / "nothing"));

    for (const bool in_place : {false, true}) {
        const std::string name = in_place ? "new-in-place" : "new";
        FILE* f = open_for_replacing(name.c_str(), "wx", nullptr, in_place);
        ASSERT_NE(f, nullptr) << name;
        fputs("written\n", f);
        EXPECT_EQ(close_file(f), 1) << name;
        EXPECT_EQ(read_all(root / name), "written\n") << name;
    }

    // The name is free when the write begins, so the open succeeds.
    FILE* f = open_for_replacing("raced", "wx");
    ASSERT_NE(f, nullptr);
    fputs("late\n", f);
    // Now another file takes the name. The close has to check again as it puts the new file in
    // place: a plain rename would silently replace this one.
    write_file(root / "raced", "first\n");
    ComplaintCollector seen;
    // The new text is lost and the caller hears of it twice: through the result 0 and through the
    // complaints.
    EXPECT_EQ(close_file(f), 0);
    EXPECT_EQ(seen.seen(), (std::vector<std::string>{"!Error closing file", "!`raced' not written"}));
    EXPECT_EQ(read_all(root / "raced"), "first\n");
    EXPECT_TRUE(temporaries_in(root).empty());
}

// A file still open when the program ends (a recording) is put in place at exit, as written so far.
TEST_F(FilesTest, AWriteLeftOpenIsInPlaceOnceTheProgramEnds) {
    push_path_entry(first_write_path_entry, ".");
    write_file(root / "recording", "old\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FILE* f = nullptr;
        if (!open_file("recording", "w", &f)) _exit(4);
        fputs("step 1\nstep 2\n", f);
        // It has to be exit, not _exit: the file is put in place by work done at exit, and the
        // text may still be in the stream's buffer. exit does not run the fixture's TearDown, so
        // the folder is still there for the parent.
        exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_all(root / "recording"), "step 1\nstep 2\n");
    EXPECT_TRUE(temporaries_in(root).empty());
}

TEST_F(FilesTest, CopyFileToOutputCopiesLongLinesWholeToStreamAndConsole) {
    // The first line has 450 characters, more than output_it takes at once, so the console copy
    // has to be made in pieces.
    const std::string text = std::string(450, 'x') + "\nshort\n";
    write_file(root / "a" / "text", text);

    FILE* out = tmpfile();
    copy_file_to_output(in("a").c_str(), "text", out);
    rewind(out);
    std::string copied;
    for (int c; (c = fgetc(out)) != EOF;) copied += static_cast<char>(c);
    fclose(out);
    EXPECT_EQ(copied, text);

    testing::internal::CaptureStdout();
    fs::current_path(root / "a");
    // Without a folder the name is taken as it stands, here relative to the working folder.
    copy_file_to_output(nullptr, "text", stdout);  // pieces fit output_it's limit
    EXPECT_EQ(testing::internal::GetCapturedStdout(), text);

    testing::internal::CaptureStdout();
    copy_file_to_output(in("a").c_str(), "missing", stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** can't find file missing\n");
}

// Confined to one folder (as the fuzz harness confines its batches), every write, removal and scratch
// clearing outside it is refused with one complaint and touches nothing; inside it all goes on as before.
// Paths are judged where they really lead: through "..", absolute names and links.
TEST_F(FilesTest, ConfinementRefusesEveryWriteOutsideItsFolder) {
    fs::create_directory(root / "a" / "sub");
    // A link's relative target counts from the folder the link is in, so this one leads to b,
    // outside a, and the next one to a/sub.
    fs::create_symlink("../b/through-link", root / "a" / "out");
    fs::create_symlink("sub/linked", root / "a" / "in");
    fs::current_path(root / "a");
    push_path_entry(first_write_path_entry, ".");
    confine_writes_to(in("a"));
    // The destructor lifts the confinement even when an ASSERT leaves the test early, so it cannot
    // spill over into later writes.
    struct Unconfine {
        ~Unconfine() { confine_writes_to(""); }
    } unconfine;
    // path is what the caller asks for and lands is where it really leads, so the checks look at
    // the place that would be touched.
    struct Case { const char* what; std::string path; fs::path lands; bool allowed; };
    // The third row leaves the folder and comes back, so comparing the beginning of the text would
    // judge it wrongly. In the last row the folder is missing, so where the path leads cannot be
    // settled, and that counts as outside.
    const Case cases[] = {
        {"a name in the folder", "x", root / "a" / "x", true},
        {"a name in a sub-folder", "sub/x", root / "a" / "sub" / "x", true},
        {"out and back in", "../a/y", root / "a" / "y", true},
        {"a link that stays inside", "in", root / "a" / "sub" / "linked", true},
        {"the folder above", "../x", root / "x", false},
        {"an absolute name elsewhere", in("b") + "/x", root / "b" / "x", false},
        {"a link that leads out", "out", root / "b" / "through-link", false},
        {"a folder that is not there", "nowhere/x", root / "a" / "nowhere" / "x", false},
    };
    for (const Case& c : cases) {
        ComplaintCollector seen;
        bool refused = false;
        // refused is set when the confinement is the reason, so a caller can tell that from an
        // ordinary failure and need not complain again.
        FILE* f = open_for_replacing(c.path.c_str(), "w", &refused);
        if (c.allowed) {
            ASSERT_NE(f, nullptr) << c.what;
            fputs("new\n", f);
            // fclose is where the file gets its final name, so the content is checked after it.
            EXPECT_EQ(fclose(f), 0) << c.what;
            EXPECT_EQ(read_all(c.lands), "new\n") << c.what;
            EXPECT_TRUE(seen.seen().empty()) << c.what;
        } else {
            EXPECT_EQ(f, nullptr) << c.what;
            EXPECT_TRUE(refused) << c.what;
            EXPECT_FALSE(fs::exists(c.lands)) << c.what;
            EXPECT_EQ(seen.seen(), std::vector<std::string>{"!`" + c.path + "' lies outside the folder this run may write in"})
                << c.what;
        }
    }
    // open_file's write modes stop at the refusal (no "can't open" as well); removals outside are refused
    write_file(root / "b" / "kept", "old\n");
    write_file(root / "b" / "NDscratch01", "old\n");
    {
        ComplaintCollector seen;
        FILE* f = nullptr;
        EXPECT_EQ(open_file("../b/kept", "w", &f), 0);
        EXPECT_NE(remove_file("../b/kept"), 0);
        remove_temporary_files("../b/NDscratch");
        const std::string outside = "' lies outside the folder this run may write in";
        // One complaint for each of the three calls, in order. The removal by prefix names the
        // prefix it was given and not the files it would have matched.
        EXPECT_EQ(seen.seen(), (std::vector<std::string>{"!`../b/kept" + outside, "!`../b/kept" + outside,
                                                         "!`../b/NDscratch" + outside}));
    }
    EXPECT_EQ(read_all(root / "b" / "kept"), "old\n");
    EXPECT_EQ(read_all(root / "b" / "NDscratch01"), "old\n");
    // x is left from the first row of the table; a removal inside the folder goes through.
    EXPECT_EQ(remove_file("x"), 0);
    EXPECT_FALSE(fs::exists(root / "a" / "x"));
    // without a confining folder the same names are written again
    confine_writes_to("");
    // This name was refused in the table above, so nothing but the lifted confinement explains its
    // success now.
    FILE* f = open_for_replacing("../x", "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fclose(f), 0);
    EXPECT_TRUE(fs::exists(root / "x"));
    EXPECT_TRUE(temporaries_in(root).empty());
    EXPECT_TRUE(temporaries_in(root / "a").empty());
}

TEST(ScratchFiles, ProbeChoosesTmpAndLeavesNothingBehind) {
    EXPECT_EQ(find_scratch_directory(), 1);
    ASSERT_NE(scratch_directory, nullptr);
    EXPECT_STREQ(scratch_directory, "/tmp");
    // another process may probe at the same moment: allow it a moment to finish
    bool left_behind = true;
    for (int i = 0; i < 20 && left_behind; i++) {
        // symlink_status looks at the name itself, so even a link to nothing would count as left
        // behind. The loop waits at most 20 times 10 ms, about a fifth of a second.
        left_behind = fs::exists(fs::symlink_status("/tmp/NDxwrwye.tmp"));
        if (left_behind) usleep(10000);
    }
    EXPECT_FALSE(left_behind);
}

TEST(ScratchFiles, NamesCountFrom00To99ThenWrap) {
    // A fixed host name makes the stem predictable: the folder, ND, the process id and the host
    // name, followed by two digits.
    snprintf(hostname, sizeof hostname, "host");
    scratch_directory = "/tmp";
    const std::string stem = "/tmp/ND" + std::to_string(getpid()) + "host";
    char name[260];
    // 101 calls: the first hundred give 00 to 99, and for i = 100 the expected ending is 100 %
    // 100, so 00 comes round again. The first ending is 00 just as long as no name was taken
    // earlier in this process.
    for (int i = 0; i <= 100; i++) {
        unique_file_name(name);
        char expected[8];
        snprintf(expected, sizeof expected, "%02d", i % 100);
        ASSERT_EQ(std::string(name), stem + expected) << i;
    }
}

TEST(ScratchFiles, WithoutAScratchFolderTheNameIsFixedAndAWarningGiven) {
    scratch_directory = nullptr;
    char name[260];
    testing::internal::CaptureStdout();
    unique_file_name(name);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** Warning: no scratch directory found!\n");
    // This name holds neither process id nor counter, so it does not tell two processes or two
    // calls apart, and it is relative to the working folder.
    EXPECT_STREQ(name, "NDxyz.tmp");
}

TEST_F(FilesTest, RemovalTakesThePrefixAsAPlainPath) {
    // The star is part of these names. Read as a pattern, we* would also match weX; as plain text
    // it matches just the first two and the folder made next.
    for (const char* name : {"we*1", "we*1.nds", "weX", "other"}) write_file(root / "a" / name, "x");
    // The folder begins with the prefix as well but must stay, because just files are removed.
    fs::create_directory(root / "a" / "we*dir");
    remove_temporary_files((in("a") + "/we*").c_str());
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(root / "a")) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"weX", "other", "we*dir"}));

    remove_temporary_files((in("a") + "/").c_str());  // a bare folder names no files
    // After the slash nothing is left of the prefix, and an empty beginning would fit every name.
    // The three entries that remained are still there.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "a"), {}), 3);
}

TEST_F(FilesTest, RemovalRefusesNullAndKeepsFilesInDeepDebug) {
    write_file(root / "ND1", "x");
    testing::internal::CaptureStdout();
    remove_temporary_files(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** remove_temporary_files() passed a null pointer.\n");

    // At this level the call says which prefix it leaves alone and removes nothing, so scratch
    // files can be looked at afterwards.
    par_debug_mode = 101;
    testing::internal::CaptureStdout();
    remove_temporary_files("ND1");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** Not removing temporary file `ND1'.\n");
    EXPECT_TRUE(fs::exists(root / "ND1"));

    // At level 1 the removal is announced and still carried out.
    par_debug_mode = 1;
    testing::internal::CaptureStdout();
    remove_temporary_files("ND1");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Attemping to execute command >/bin/rm ND1*<\n");
    EXPECT_FALSE(fs::exists(root / "ND1"));
}

}  // namespace
