// The start options: groups with followers are tried only when enough words follow, flag keywords
// all take effect for an abbreviation, "-Tile" stores the absolute tile number, a too-long font name
// is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "scene/stereo.h"
#include "graphics/graphics.h"
#include "shell/modes.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/printed.h"

namespace {

// the start-up state the options write, saved and put back around each case
struct OptionsTest : testing::Test {
    // GoogleTest builds a new fixture object for each test, so these initialisers save the values
    // as they stand just before the test body runs.
    int graphics = doing_graphics, duc = par_die_upon_complaint, debug = par_debug_mode, secure = run_securely;
    int silent = par_silent, supersilent = super_silent, stdin_flag = read_from_stdin, stereo = drawing_in_stereo;
    int sstereo = drawing_in_sstereo, verbose = par_verbose;
    unsigned mode = glut_display_mode;
    void TearDown() override {
        doing_graphics = graphics;
        par_die_upon_complaint = duc;
        par_debug_mode = debug;
        run_securely = secure;
        par_silent = silent;
        super_silent = supersilent;
        read_from_stdin = stdin_flag;
        drawing_in_stereo = stereo;
        drawing_in_sstereo = sstereo;
        par_verbose = verbose;
        glut_display_mode = mode;
        // From here on the state is not saved but set to fixed values, so a test that needs
        // something else must set it itself.
        shm_mode = 0;
        open_windows_in_a_root_window = rootTileWindows = rootTileWindows_tilenum = 0;
        free(startCommand);
        // The null pointer makes a second TearDown harmless, since free accepts null; one test
        // calls TearDown in its body and GoogleTest calls it again afterwards.
        startCommand = nullptr;
        font_name[0] = 0;
        use_control_panel = use_monitor_window = 1;
    }
    // Runs the option reader on a command line made of these words, with the program name put in
    // front as argv[0], and returns what was printed. The words are taken by value, so the reader
    // gets writable text that lasts until the call returns.
    static std::string read(std::vector<std::string> words) {
        words.insert(words.begin(), "nodarium");
        std::vector<char*> argv;
        // Pointers are collected only after the insertion above, which may move the strings and
        // would leave earlier pointers dangling.
        for (auto& w : words) argv.push_back(w.data());
        return printed([&] { read_command_line_options(static_cast<int>(argv.size()), argv.data()); });
    }
};

TEST_F(OptionsTest, TheTileNumberIsStoredAsItsAbsoluteValue) {
    // The three words after the option are columns, rows and tile number; -5 is taken as the
    // number and stored as 5, not read as another option.
    read({"-Tile", "3", "2", "-5"});
    EXPECT_EQ(open_windows_in_a_root_window, 1);
    EXPECT_EQ(rootTileWindows, 1);
    EXPECT_EQ(rootTileWindows_ncols, 3);
    EXPECT_EQ(rootTileWindows_nrows, 2);
    EXPECT_EQ(rootTileWindows_tilenum, 5);
}

TEST_F(OptionsTest, ALastShortWordSetsEveryOptionItAbbreviates) {
    // Switched off first so that the option is seen to switch it on.
    doing_graphics = 0;
    read({"-d"});
    EXPECT_EQ(doing_graphics, 1);
    EXPECT_EQ(par_die_upon_complaint, 1);
    EXPECT_EQ(par_debug_mode, 1);
}

TEST_F(OptionsTest, ALastDashSTakesEveryFlagAndDashSWithAFollowerIsTheStartLine) {
    // The notice goes to standard error, so it is captured apart from the text that read returns.
    testing::internal::CaptureStderr();
    read({"-s"});
    const std::string notice = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(glut_display_mode & display_mode_stencil);
    EXPECT_TRUE(glut_display_mode & display_mode_stereo);
    EXPECT_EQ(shm_mode, 1);
    EXPECT_EQ(run_securely, 1);
    EXPECT_EQ(par_silent, 1);
    EXPECT_EQ(super_silent, 1);
    EXPECT_EQ(drawing_in_stereo, 1);
    EXPECT_EQ(drawing_in_sstereo, 1);
    EXPECT_NE(notice.find("Command line option `-s' is no longer supported"), std::string::npos);
    // Puts the flags of the first half back, otherwise the check below that run_securely is 0
    // would see the value left by the lone "-s".
    TearDown();

    read({"-s", "echo hi"});
    ASSERT_NE(startCommand, nullptr);
    EXPECT_STREQ(startCommand, "echo hi");
    EXPECT_EQ(run_securely, 0);
}

TEST_F(OptionsTest, AParOptionWithoutBothWordsIsIgnored) {
    const double par0 = par_par0;
    // The option needs a name and a value, and only one word follows here, so the parameter stays
    // as it was.
    read({"-par", "par0"});
    EXPECT_EQ(par_par0, par0);
    EXPECT_EQ(read({"-par", "par0", "7"}), "\nSetting par0 to 7\n");
    EXPECT_EQ(par_par0, 7.0);
    // par0 is not among the values the fixture restores, so the test puts it back itself.
    par_par0 = par0;
}

TEST_F(OptionsTest, AFontNameOfMoreThan31CharactersIsRefused) {
    const std::string out = read({"-font", std::string(32, 'f')});
    EXPECT_EQ(font_name[0], 0);
    EXPECT_NE(out.find(" *** font name too long (at most 31 characters)"), std::string::npos);
    // 31 characters is the longest name accepted, one fewer than the name refused above.
    read({"-font", std::string(31, 'f')});
    EXPECT_EQ(std::string(font_name), std::string(31, 'f'));
}

TEST_F(OptionsTest, ArgsPrintsEveryWordFromTheProgramName) {
    // Reading continues past a flag: "-nopanel" takes effect and is still listed, as is "-args"
    // itself.
    EXPECT_EQ(read({"-nopanel", "-args"}), "0: nodarium\n1: -nopanel\n2: -args\n");
    EXPECT_EQ(use_control_panel, 0);
}

}  // namespace
