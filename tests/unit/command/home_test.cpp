// The folder lists (order, empty pieces, NODARIUM_PATH), the versions check, the home candidates
// and the resource scripts of a first and a later start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command/home.h"
#include "command/preferences.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

// Runs the start-up code for folders and scripts inside a throwaway directory tree, then compares
// the global state it leaves behind. The path functions build linked lists for reading, writing
// and executing, which are flattened here into vectors so that a whole list is compared in order.
// Other tests feed the versions check and the home search with small files, and the last ones
// follow the preferences folder and resource scripts through two starts. The fixture restores
// neither the lists nor the other globals, so exact expectations such as those of the first test
// need them empty when a test begins.
std::vector<std::string> folders(const PathEntry* entry) {
    std::vector<std::string> list;
    for (; entry; entry = entry->next) list.push_back(entry->folder);
    return list;
}

// a fresh folder as the working folder and as HOME
class HomeTest : public testing::Test {
protected:
    // Holds work, the current folder during a test, and user, the value of HOME; tests put further
    // folders beside them.
    fs::path root;

    void SetUp() override {
        // A writable array is needed because mkdtemp replaces the X's in place; root then takes
        // the finished name.
        char pattern[] = "/tmp/nd-home-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "work");
        fs::create_directories(root / "user");
        fs::current_path(root / "work");
        setenv("HOME", (root / "user").c_str(), 1);
    }
    void TearDown() override {
        // Leaves the tree before it is deleted, so the process does not stay in a folder that no
        // longer exists.
        fs::current_path("/");
        fs::remove_all(root);
    }
};

TEST_F(HomeTest, PiecesGoInFrontInTheirOwnOrderAndEmptyOnesAreSkipped) {
    add_to_nodarium_path("old", "r");
    // Splits into a, an empty piece, b and another empty piece. The two names land before "old" as
    // a, b; putting each in front singly would have given b, a, old.
    add_to_nodarium_path("a||b|", "r");
    EXPECT_EQ(folders(first_path_entry), (std::vector<std::string>{"a", "b", "old"}));
    add_to_nodarium_path("w1", "w");
    add_to_nodarium_path("nowhere", "q");  // no list has that letter
    add_to_nodarium_path("nowhere", "rw");  // the mode is one letter, not a word beginning with one
    add_to_nodarium_path("nowhere", "write");
    EXPECT_EQ(folders(first_write_path_entry), (std::vector<std::string>{"w1"}));
    EXPECT_EQ(folders(first_path_entry), (std::vector<std::string>{"a", "b", "old"}));
    EXPECT_EQ(first_exec_path_entry, nullptr);
    // Membership is asked per list: b was added for reading, so "r" finds it and "w", whose list
    // holds only w1, does not.
    EXPECT_EQ(in_current_directory_path("b", "r"), 1);
    EXPECT_EQ(in_current_directory_path("b", "w"), 0);
    EXPECT_EQ(in_current_directory_path("b", "read"), 0);
    EXPECT_EQ(in_current_directory_path("b/", "r"), 0);  // the exact text only
    // The missing folder leaves no trace, so the list compared below holds root alone.
    add_to_nodarium_path_if_exists((root / "missing").c_str(), "x");
    add_to_nodarium_path_if_exists(root.c_str(), "x");
    EXPECT_EQ(folders(first_exec_path_entry), (std::vector<std::string>{root.string()}));
}

TEST_F(HomeTest, NodariumPathReplacesTheHomeFoldersOfTheReadList) {
    setenv("NODARIUM_PATH", "a|b||c", 1);
    fs::create_directories(root / "user" / ".local" / "share" / "nodarium");
    const std::string user_folder = (root / "user" / ".local" / "share" / "nodarium").string();
    user_home = strdup((root / "user").c_str());
    nodarium_home = strdup("/the/home");
    nodarium_resource_directory = strdup("/the/home/resource");
    find_nodarium_path();
    unsetenv("NODARIUM_PATH");
    // Nothing below /the/home appears although nodarium_home is set. The variable's pieces follow
    // the working folder and the user's own folder, with the empty piece between b and c dropped.
    EXPECT_EQ(folders(first_path_entry), (std::vector<std::string>{".", user_folder, "a", "b", "c"}));
    EXPECT_EQ(folders(first_write_path_entry), (std::vector<std::string>{"."}));
    // The variable does not touch this list, which is still built from the resource directory,
    // with the linux folder ahead of the generic one.
    EXPECT_EQ(folders(first_exec_path_entry),
              (std::vector<std::string>{".", "/the/home/resource/linux", "/the/home/resource/generic"}));
}

TEST_F(HomeTest, WorkingFolderThatMustNotBeWrittenGivesWayToTheDesktop) {
    // With the variable set, its pieces would stand in for the home folders, and the check for
    // /h/utilities at the end of the read list could not hold.
    unsetenv("NODARIUM_PATH");
    user_home = strdup("/u");
    prohibit_save_to_cwd = true;
    nodarium_home = strdup("/h");
    find_nodarium_path();
    // The Desktop below user_home takes the place of "." as the sole write folder, and it also
    // leads the read list.
    EXPECT_EQ(folders(first_write_path_entry), (std::vector<std::string>{"/u/Desktop"}));
    EXPECT_EQ(folders(first_path_entry).front(), "/u/Desktop");
    EXPECT_EQ(folders(first_path_entry).back(), "/h/utilities");
}

struct VersionsCase {
    const char* what;
    const char* content;
    bool stops;
};
// The first number is the distribution and must be at least 18; the second is the oldest build it
// accepts, compared with 5145. So "19 100" passes, "18 5146" fails by one build, and "17 1" fails
// on the distribution though its build number is low enough.
const VersionsCase versions_cases[] = {
    {"this build and distribution 18 fit", "18 5145\n", false},
    {"a newer distribution that accepts older builds fits", "19 100", false},
    {"a distribution that needs a newer build stops", "18 5146\n", true},
    {"a distribution older than 18 stops", "17 1\n", true},
    {"one number only is badly formed", "18\n", true},
    {"an empty file is badly formed", "", true},
};

TEST_F(HomeTest, VersionsFileDecidesWhetherTheProgramGoesOn) {
    for (const VersionsCase& c : versions_cases) {
        // Each row gets its own temporary stream, rewound after writing so that the check reads
        // from the start.
        FILE* f = tmpfile();
        fputs(c.content, f);
        rewind(f);
        testing::internal::CaptureStdout();
        EXPECT_EQ(distribution_or_Nodarium_out_of_date(f), c.stops) << c.what;
        const std::string said = testing::internal::GetCapturedStdout();
        // Something is printed exactly when the answer is to stop; a fitting file passes silently.
        EXPECT_EQ(said.empty(), !c.stops) << c.what;
        fclose(f);
    }
}

TEST_F(HomeTest, CandidateIsTakenOnlyWithThisBuildsVersionsFile) {
    fs::create_directories(root / "h" / "resource");
    EXPECT_EQ(guess_resource((root / "h").c_str()), 0);
    EXPECT_EQ(guess_resource(nullptr), 0);
    // The build number is part of the file name, so a file for 5144 does not make the folder
    // acceptable to build 5145.
    write_file(root / "h" / "resource" / "NDversions-5144.txt", "18 5144\n");
    EXPECT_EQ(guess_resource((root / "h").c_str()), 0);
    write_file(root / "h" / "resource" / "NDversions-5145.txt", "18 5145\n");
    EXPECT_EQ(guess_resource((root / "h").c_str()), 1);
    // Success also fills the globals: the home, its resource folder and the distribution, the 18
    // read from the file.
    EXPECT_EQ(std::string(nodarium_home), (root / "h").string());
    EXPECT_EQ(std::string(nodarium_resource_directory), (root / "h" / "resource").string());
    EXPECT_EQ(distribution_version, 18);
}

TEST_F(HomeTest, FirstStartMakesTheUsersScriptAndRunsOnlyTheOthers) {
    fs::create_directories(root / "home" / "resource");
    // The two scripts set different parameters, so 11 and 3 together show that both the resource
    // folder's and the working folder's script ran.
    write_file(root / "home" / "resource" / "nodariumrc.nds", "chnseg = 11\n");
    nodarium_resource_directory = strdup((root / "home" / "resource").c_str());
    write_file(root / "work" / "nodariumrc.nds", "chncur = 3\n");
    // Parameters are initialized before any script runs, and the preferences folder is settled
    // before read_resource_file, which writes the user's script into it.
    initialize_parameters();
    read_user_preferences();
    ASSERT_NE(preferences_folder, nullptr);
    EXPECT_EQ(std::string(preferences_folder), (root / "user" / ".Nodarium").string());
    read_resource_file();
    EXPECT_EQ(par_cheapo_nseg, 11);
    EXPECT_EQ(par_cheapo_ncurve, 3);
    EXPECT_EQ(par_silent, 0);

    const std::vector<std::string> made = lines_of(root / "user" / ".Nodarium" / "nodariumrc.nds");
    ASSERT_EQ(made.size(), 33u);
    EXPECT_EQ(made[0], "% This is your User Nodarium Resource file `nodariumrc.nds'");
    // Only the beginning is compared, as the rest of this line is not fixed.
    EXPECT_EQ(made[1].rfind("% created on ", 0), 0u);
    EXPECT_EQ(made[2], "% and located in the folder " + (root / "user" / ".Nodarium").string());
    EXPECT_EQ(made[17], "% alias .user-reset \"hstart = 77\"");
    EXPECT_EQ(made[19], "alias .user-reset \"noop\"");
    EXPECT_EQ(made[27], "%pdfout -path /Library/TeX/texbin/epspdf     % path to a converter between EPS and PDF");
    EXPECT_EQ(made[28], "%lximgout -path /opt/local/bin/convert       % path to convert program in ImageMagick");
    EXPECT_EQ(made[30], " ");
    EXPECT_EQ(made[32], "silent = false");

    // A later start runs the user's script, and leaves it as the user wrote it.
    write_file(root / "user" / ".Nodarium" / "nodariumrc.nds", "chnseg = 12\n");
    // The resource folder's script still says 11, so 12 shows that the user's setting is the one
    // that lasts. The single line left in the file shows that the 33-line text is not written over
    // an existing script.
    read_resource_file();
    EXPECT_EQ(par_cheapo_nseg, 12);
    EXPECT_EQ(lines_of(root / "user" / ".Nodarium" / "nodariumrc.nds"), (std::vector<std::string>{"chnseg = 12"}));
}

TEST_F(HomeTest, EmptyHomeVariableNamesNoPreferencesFolder) {
    // Set but empty, which differs from unset: getenv still returns a string, and it must not be
    // taken for a folder name.
    setenv("HOME", "", 1);
    EXPECT_EQ(open_preferences_folder(), 0);
    read_user_preferences();
    EXPECT_EQ(preferences_folder, nullptr);
}

}  // namespace
