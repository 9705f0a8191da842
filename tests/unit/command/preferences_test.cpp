// The preferences folder (made for the owner, found again, the failures), the escaping of its path,
// the GUI preferences written at exit and read back, `www` through a fake opener, and the
// requirements that only a run with graphics can meet.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "command/preferences.h"
#include "command/scripts.h"
#include "files/zoos.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/text_helpers.h"
#include "interact/editing.h"
#include "scene/accumulation.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/files.h"
#include "tangles/vexilon/vexilon.h"
#include "workbench/dna.h"

namespace fs = std::filesystem;

namespace {

// a fresh folder as the working folder and as HOME
class PreferencesTest : public testing::Test {
protected:
    // Each test gets its own folder here. It is the working folder, while HOME is its subfolder
    // "user", so files written straight into root lie outside the home folder.
    fs::path root;

    void SetUp() override {
        char pattern[] = "/tmp/nd-prefs-XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array. A
        // failed assertion in SetUp keeps the test body from running.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "user");
        fs::current_path(root);
        // The 1 makes setenv overwrite a HOME that is already set. Without it the tests would work
        // on the real preferences of whoever runs them.
        setenv("HOME", (root / "user").c_str(), 1);
        initialize_parameters();
        main_looping = 1;
        // The flag is a global that outlives a test, and the www test ends with it at 1, so it is
        // put back before each test.
        run_securely = 0;
        commandDispatch::addDispatches();
    }
    void TearDown() override {
        // The process has to leave root before it is removed, or it would be left in a working
        // folder that no longer exists.
        fs::current_path("/");
        fs::remove_all(root);
    }

    // runs a line and returns what it printed
    std::string run(const std::string& line) {
        // The line is copied into a writable buffer with its own closing zero, so the decoder may
        // alter the text without touching the caller's string.
        std::vector<char> text(line.begin(), line.end());
        text.push_back(0);
        // Googletest allows one stdout capture at a time, so run must not be called while a test
        // has a capture of its own open.
        testing::internal::CaptureStdout();
        decode_line(text.data());
        return testing::internal::GetCapturedStdout();
    }
};

// A blank, a hash and a percent sign each become # and the two hex digits of their character code:
// 20, 23 and 25. In "#1" only the hash is replaced, which gives "#23" followed by "1".
TEST(EscapeSpaces, BlanksHashesAndPercentsBecomeHexCodes) {
    struct Case {
        const char* what;
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"one blank grows by two characters", "/Users/a b/.Nodarium", "/Users/a#20b/.Nodarium"},
        {"the escape character itself is escaped", "#1", "#231"},
        {"a comment sign cannot start a comment", "50%", "50#25"},
        {"other texts are copied", "/home/x/.Nodarium", "/home/x/.Nodarium"},
        {"empty stays empty", "", ""},
    };
    for (const Case& c : cases) {
        char* escaped = escape_spaces(c.text);
        EXPECT_STREQ(escaped, c.escaped) << c.what;
        // The result belongs to the caller and is released with free, also when nothing in the
        // text had to be escaped.
        free(escaped);
    }
}

TEST_F(PreferencesTest, FolderIsMadeForItsOwnerFoundAgainAndFailuresAreTraced) {
    par_debug_mode = 1;
    testing::internal::CaptureStdout();
    EXPECT_EQ(open_preferences_folder(), 1);
    // The second call finds the folder that the first one made. Both count as success, and only
    // the traces tell the two ways apart.
    EXPECT_EQ(open_preferences_folder(), 1);
    const std::string traces = testing::internal::GetCapturedStdout();
    EXPECT_NE(traces.find("Folder created successfully"), std::string::npos);
    EXPECT_NE(traces.find("Folder exists"), std::string::npos);
    struct stat info;
    ASSERT_EQ(stat((root / "user" / ".Nodarium").c_str(), &info), 0);
    // st_mode also holds the file type, so the mask keeps the permission bits alone. 0700 lets the
    // owner read, write and enter, and gives group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    struct Case {
        fs::path home;
        const char* trace;
    };
    write_file(root / "a-file", "x");
    // Two different failures: in the first the parent of the new folder is missing, in the second
    // a plain file stands where HOME should be a folder. Each has its own trace, and both make the
    // call return 0.
    for (const Case& c : {Case{root / "gone" / "deeper", "Path not found"},
                          Case{root / "a-file", "errno not expected value"}}) {
        setenv("HOME", c.home.c_str(), 1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(open_preferences_folder(), 0) << c.trace;
        EXPECT_NE(testing::internal::GetCapturedStdout().find(c.trace), std::string::npos);
    }
    // the traces stay on although the debug mode went off
    par_debug_mode = 0;
    // This removes HOME for the whole process; the next SetUp sets it again.
    unsetenv("HOME");
    testing::internal::CaptureStdout();
    read_user_preferences();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Can't open preferences folder"), std::string::npos);
    EXPECT_EQ(preferences_folder, nullptr);
}

TEST_F(PreferencesTest, PreferenceScriptRunsAtOnceWithoutGraphics) {
    doing_graphics = 0;
    fs::create_directories(root / "user" / ".Nodarium");
    write_file(root / "user" / ".Nodarium" / "pref.nds", "chnseg = 13\n");
    read_user_preferences();
    // The value 13 can only be seen here if the script has run by the time read_user_preferences
    // returns.
    EXPECT_EQ(par_cheapo_nseg, 13);
    EXPECT_STREQ(preferences_folder, (root / "user" / ".Nodarium").c_str());
    // The escaped path equals the plain one because the temporary folder's name contains no blank,
    // hash or percent sign.
    EXPECT_STREQ(preferences_folder_escaped, (root / "user" / ".Nodarium").c_str());
}

TEST_F(PreferencesTest, GuiPreferencesAreWrittenByGraphicsRunsAndReadBack) {
    ASSERT_EQ(open_preferences_folder(), 1);
    // write_gui_pref_file takes its folder from this global, so the test points it at the folder
    // just made.
    allocate_string(&preferences_folder, (root / "user" / ".Nodarium").c_str());
    const fs::path file = root / "user" / ".Nodarium" / "guipref.nds";

    // A run without graphics never read the file, so it leaves the user's file alone.
    write_file(file, "guipref WWW\n");
    doing_graphics = 0;
    write_gui_pref_file();
    EXPECT_EQ(lines_of(file), (std::vector<std::string>{"guipref WWW"}));

    doing_graphics = 1;
    dna_drawmode = 2;
    vexilon_tube_first = 0.5;
    vexilon_tube_second = 0.6;
    zoo_show_labels = false;
    progressive_zoo = true;
    edit_show_stuff = 7;
    edit_auto_set_to_BnS = 0;
    www_no_warning = true;
    write_gui_pref_file();
    // Labels off with progressive on is written as "zoo 2", and the two edit values 7 and 0 share
    // one line. The comparison covers the whole file, so the order of the lines counts too.
    EXPECT_EQ(lines_of(file), (std::vector<std::string>{"ldna draw 2", "guipref Vexilon tube 0.500000 0.600000",
                                                        "guipref zoo 2", "guipref edit 7 0", "guipref WWW"}));
    // No file with the added suffix may be left beside the finished one.
    EXPECT_FALSE(fs::exists(file.string() + ".new"));

    // back to the defaults, then the file is run as a script and the choices come back
    dna_drawmode = 1;
    // The file is written again before the other globals go back. It therefore still holds 0.5,
    // 0.6 and the edit values 7 and 0, while the globals below get different values that the
    // script has to replace.
    write_gui_pref_file();
    vexilon_tube_first = 0.35;
    vexilon_tube_second = 0.4;
    progressive_zoo = false;
    edit_show_stuff = 15;
    edit_auto_set_to_BnS = 1;
    www_no_warning = false;
    doing_graphics = 0;
    // The & leads to the preferences folder: the working folder is root, which has no guipref.nds,
    // and yet the choices come back.
    read_input_from_file("&guipref.nds");
    EXPECT_DOUBLE_EQ(vexilon_tube_first, 0.5);
    EXPECT_DOUBLE_EQ(vexilon_tube_second, 0.6);
    EXPECT_FALSE(zoo_show_labels);
    EXPECT_TRUE(progressive_zoo);
    EXPECT_EQ(edit_show_stuff, 7);
    EXPECT_EQ(edit_auto_set_to_BnS, 0);
    EXPECT_TRUE(www_no_warning);

    // unknown options and missing values change nothing
    run("guipref edit 3");
    run("guipref nonsense 1 2");
    run("guipref Vexilon 3drpath 0");
    EXPECT_EQ(edit_show_stuff, 7);
    EXPECT_EQ(vexilon_3d_reaction_path, 0);
}

TEST_F(PreferencesTest, WwwHandsOneArgumentToTheOpenerAndNothingInSecureMode) {
    const fs::path log = root / "opener.log";
    const fs::path fake = root / "fake-opener";
    // The script logs the number of its arguments and then each one on a line of its own. The
    // quoted "$@" keeps blanks inside an argument, so a 1 followed by the full text proves that
    // nothing was split.
    write_file(fake, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + log.string() + "'\n");
    fs::permissions(fake, fs::perms::owner_all);
    setenv("NODARIUM_OPENER", fake.c_str(), 1);
    nodarium_home = strdup("/opt/nd");

    struct Case {
        const char* what;
        const char* line;
        const char* handed;
    };
    const Case cases[] = {
        {"an address gets its scheme", "www example.org/a", "http://example.org/a"},
        {"a file address is handed as it is", "www file:/tmp/x.html", "file:/tmp/x.html"},
        {"an address with its own scheme keeps it", "www https://example.org/a", "https://example.org/a"},
        {"blanks stay inside the one argument", "www \"a b; c\"", "http://a b; c"},
        {"demos: names the home folder's demos", "www demos: trefoil.nds", "/opt/nd/demos/trefoil.nds"},
        {"a file that looks like an option is a path", "www x -rf", "./-rf"},
        {"a plain file is handed as it is", "www x notes.txt", "notes.txt"},
    };
    for (const Case& c : cases) {
        // The script appends to its log, so the lines of the previous case have to go first.
        fs::remove(log);
        run(c.line);
        // The log is read as soon as run returns, so the opener has to be finished by then.
        EXPECT_EQ(lines_of(log), (std::vector<std::string>{"1", c.handed})) << c.what;
    }

    fs::remove(log);
    EXPECT_EQ(run("www nowarn"), "\n\n*** Not showing this warning ever again!\n\n");
    EXPECT_TRUE(www_no_warning);
    // Neither three words nor none at all starts the opener, which the missing log shows.
    run("www a b c");
    run("www");
    EXPECT_FALSE(fs::exists(log));

    run_securely = 1;
    EXPECT_NE(run("www example.org").find(" *** "), std::string::npos);
    EXPECT_FALSE(fs::exists(log));
}

TEST_F(PreferencesTest, WwwShowsEscapedApostrophesButHandsThemOnUnchanged) {
    setenv("NODARIUM_OPENER", "true", 1);
    testing::internal::CaptureStdout();
    // %27 is the URL code of an apostrophe, and the message shows it decoded. The direct call goes
    // round the line decoder, for which % is the comment sign.
    www("example.org/it%27s", "", 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n\nStarting your default web browser and going to `example.org/it's'  ...\n"
              "This might take a few moments ...\n\t");
    // an opener that fails is reported
    setenv("NODARIUM_OPENER", "false", 1);
    EXPECT_NE(run("www example.org").find(" *** "), std::string::npos);
}

TEST_F(PreferencesTest, RequirementsOfTheWindowsHoldOnlyWithGraphics) {
    doing_graphics = 1;
    window_info[0].width = 800;
    // The height is one more than the 600 that the second case asks for, so only an exact
    // comparison tells the two sizes apart.
    window_info[0].height = 601;
    struct Case {
        const char* line;
        int result;
        const char* message;
    };
    // The result and the message are separate: an unknown option complains and still leaves 1,
    // while the last case gives 0 without a word.
    const Case cases[] = {
        {"require winsize 800 601", 1, ""},
        {"require winsize 800 600", 0, " *** requires view window dimensions of 800x600, you have 800x601\n"},
        {"require accbuff", 1, ""},
        {"require video accbuff", 0, " *** Requires support for video\n"},
        {"require hwaccbuff", 0, " *** Requires graphics hardware support for the accumulation buffer\n"},
        {"require ndbuild 100 frob", 1, " *** unknown option `frob'\n"},
        {"require cPanelTabLayout 6", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.line), c.message) << c.line;
        EXPECT_EQ(commandDispatch::returnCode, c.result) << c.line;
    }
    // This is set only after the table, whose hwaccbuff case expects the requirement to fail.
    hw_accumulation_buffer_present = true;
    run("require hwaccbuff");
    EXPECT_EQ(commandDispatch::returnCode, 1);
}

TEST_F(PreferencesTest, AnIfnotLineThatRequiresItselfStops) {
    // Video is not available in these tests, so the requirement fails and its ifnot part runs the
    // alias again, which fails in the same way.
    run("alias again \"require video ifnot again\"");
    // whichever bound comes first, the recursion ends with a complaint
    const std::string printed = run("again");
    EXPECT_NE(printed.find("deep"), std::string::npos);
    EXPECT_EQ(commandDispatch::returnCode, 0);
}

TEST_F(PreferencesTest, BothAgesAgree) {
    testing::internal::CaptureStdout();
    getNodariumAge_obsolete_but_still_neat();
    // The first capture has to be closed before run opens its own.
    const std::string parsed = testing::internal::GetCapturedStdout();
    const std::string counted = run("age");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(parsed.rfind("I am ", 0), 0u);
    EXPECT_EQ(parsed, counted);
}


// the way out of a failed start-up writes no preferences; the orderly end does
TEST_F(PreferencesTest, OnlyTheOrderlyEndWritesTheGuiPreferences) {
    ASSERT_EQ(open_preferences_folder(), 1);
    allocate_string(&preferences_folder, (root / "user" / ".Nodarium").c_str());
    const fs::path file = root / "user" / ".Nodarium" / "guipref.nds";
    doing_graphics = 1;
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test. Files
    // the child writes remain, which is why the folder can be inspected afterwards. This case
    // comes first because the orderly end creates the file.
    EXPECT_EXIT(abandon_start_up(), testing::ExitedWithCode(1), "");
    EXPECT_FALSE(fs::exists(file));
    par_verbose = 0;
    EXPECT_EXIT(ExitNodarium(0), testing::ExitedWithCode(0), "");
    // With these settings only the zoo and edit lines are written; the drawing mode, the tube
    // sizes and the web choice add none.
    EXPECT_EQ(lines_of(file), (std::vector<std::string>{"guipref zoo 1", "guipref edit 15 1"}));
}

}  // namespace
