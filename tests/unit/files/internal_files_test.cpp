// In-memory text files: descriptors, names pointing at the newest file, closed files, running up to "exit";
// and `file show` handing the name to the opener as one argument.
#include <gtest/gtest.h>

#include <cstdlib>

#include "command/files/io_commands.h"
#include "files/internal_files.h"
#include "foundation/run_flags.h"
#include "model/dictionary.h"
#include "model/knot_metadata.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"

namespace {

// Exercises text files held in memory, written by descriptor or by name and then run as command
// scripts, and also the command that hands a file name to an outside opener. Metadata entries
// serve as the probe: a script line sets a key, so the dictionary shows afterwards which lines
// ran. The fixture registers the commands, empties the file tables and clears the metadata before
// each test, because that state outlives a single test.
class InternalFiles : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        initInternalFiles();
        resetMetas();
    }
};

TEST_F(InternalFiles, TheNewestFileOfANameTakesTheWritesAndRunsUpToExit) {
    const int first = fopenInt("s");
    const int second = fopenInt("s");
    EXPECT_NE(first, second);
    EXPECT_EQ(fpIntFromFileName("s"), second);
    fprintfInt(first, "meta old one");
    fprintfInt("s", "meta new one");
    fprintfInt("s", "exit now");  // begins with exit and goes on: not the end
    fprintfInt("s", "meta after two");
    fprintfInt("s", "exit");
    fprintfInt("s", "meta never three");
    // Closing by name reaches the newest file, `second`, so the write through that descriptor
    // below is refused.
    fcloseInt("s");
    ComplaintCollector seen;
    fprintfInt(second, "meta late four");
    ASSERT_EQ(seen.seen().size(), 1u);
    EXPECT_EQ(seen.seen()[0], "!internal file `s' is closed");
    testing::internal::CaptureStdout();
    EXPECT_EQ(executeInt("s"), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(metasClassic.valueForName("new"), "one");
    EXPECT_EQ(metasClassic.valueForName("after"), "two");
    // An empty value means the line never ran: `old` went to the first file, `never` followed the
    // exit line and `late` came after the close.
    EXPECT_EQ(metasClassic.valueForName("old"), "");
    EXPECT_EQ(metasClassic.valueForName("never"), "");
    EXPECT_EQ(metasClassic.valueForName("late"), "");
}

TEST_F(InternalFiles, UnknownNamesAndDescriptors) {
    ComplaintCollector seen;
    EXPECT_EQ(fpIntFromFileName("nope"), 0);
    EXPECT_EQ(executeInt("nope"), 0);
    fcloseInt("nope");
    fcloseInt(12345);  // silently ignored
    fprintfInt(12345, "x");
    // Three failed name lookups in call order, then the write to 12345, which has no name to
    // quote.
    const std::vector<std::string> want = {"!can't find internal file `nope'", "!can't find internal file `nope'",
                                           "!can't find internal file `nope'", "!internal file `' is closed"};
    EXPECT_EQ(seen.seen(), want);
    // descriptors are never reused, not even after the tables are emptied
    const int d = fopenInt("a");
    initInternalFiles();
    EXPECT_GT(fopenInt("a"), d);
}

TEST_F(InternalFiles, FileShowHandsTheNameToTheOpenerAsOneArgument) {
    setenv("NODARIUM_OPENER", "true", 1);
    EXPECT_EQ(knot_fixture::run(fileInformation, {"file", "show", "my notes; rm -rf x.txt"}),
              "true my notes; rm -rf x.txt\n");
    EXPECT_EQ(knot_fixture::run(fileInformation, {"file", "show"}), "");
    EXPECT_EQ(knot_fixture::run(fileInformation, {"file", "other", "x"}), "");
    // The flag is global, so it must go back to 0 before later tests run.
    run_securely = 1;
    ComplaintCollector seen;
    EXPECT_EQ(knot_fixture::run(fileInformation, {"file", "show", "x.txt"}),
              " *** secure mode: no outside program is started\n");
    run_securely = 0;
    ASSERT_EQ(seen.seen().size(), 1u);
    unsetenv("NODARIUM_OPENER");
}

}  // namespace
