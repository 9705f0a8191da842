// mysystem runs programs from words, never through a shell, and nothing in secure mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/run_flags.h"
#include "platform/outside_program.h"
#include "support/printed.h"

namespace {

// secure mode is put back after each case
struct OutsideProgramTest : testing::Test {
    // Read when googletest constructs the fixture, anew for each case, so it holds the value from
    // before the body changes it.
    int secure = run_securely;
    void TearDown() override { run_securely = secure; }
};

TEST_F(OutsideProgramTest, AWordWithShellCharactersIsOneArgumentAndSecureModeRunsNothing) {
    // mkdtemp overwrites the X's in place, so this must be a writable array.
    char folder[] = "/tmp/nodarium-mysystem-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    const std::string file = dir + "/a;b 'c'.txt";
    // Even inside double quotes a shell would expand $HOME, so finding it unchanged in the file
    // shows that no shell read the line.
    const std::string line = "printf %s \"x;y $HOME\" > \"" + file + "\"";
    EXPECT_EQ(mysystem(line.c_str()), 0);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "x;y $HOME");

    run_securely = 1;
    const std::string marker = dir + "/ran";
    const std::string touch = "touch " + marker;
    EXPECT_EQ(mysystem(touch.c_str()), -1);
    EXPECT_FALSE(std::ifstream(marker).good()) << "secure mode runs nothing";
    // Not left to TearDown, because the next call must really start its program: in secure mode it
    // would give -1 instead of 1.
    run_securely = 0;

    EXPECT_EQ(mysystem("false"), 1) << "the program's own exit status";
    const std::string out = printed([] { EXPECT_EQ(mysystem("/no/such/program"), -1); });
    EXPECT_NE(out.find("system() returned error code"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
