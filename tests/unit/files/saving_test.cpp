// Saving: a failed save keeps the old file and leaves no temporary; appending; noclobber; the ring of
// recent names; the format words and extensions; the bead-count range; random and counted names; the
// text forms; the coordinate format; the raw dump.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "command/files/saving_commands.h"
#include "files/saving.h"
#include "knot_files_support.h"
#include "support/complaints.h"

using namespace knot_files;
using namespace knot_fixture;

namespace {

using Saving = KnotFileTest;
using namespace std::string_literals;

// a triangle with a step of length 2: not a lattice knot
Part off_lattice() { return {{{0, 0, 0}, {2, 0, 0}, {1, 1, 0}}, true}; }

TEST_F(Saving, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    struct Case {
        const char* what;
        const char* line;
        std::vector<Part> knot;
        const char* complaint;
    } cases[] = {
        {"NEWSUD off the lattice", "save old.news", {off_lattice()}, "!knot not suitable for this output format\nconsider doing a `translate to lattice'"},
        {"CUBE off the lattice", "save old.k cube", {off_lattice()}, "!bad increment seen!  this file format is for cubic lattice knots only"},
        {"one-line form of a link", "save old.k oneline", {square(), square(2)}, "!must be a one component knot"},
        {"braces form of a link", "save old.k ming", {square(), square(2)}, "!must be a one component knot"},
    };
    for (const Case& c : cases) {
        put("old.news", "ENWS\n");
        put("old.k", "the old bytes");
        std::set<std::string> before = listing();
        before.erase("first.txt");
        make_knot(c.knot, 2000);
        run("save first.txt");
        const std::string last_before = last_file_saved;
        const std::string ring_before = lookbackFile(0);
        ComplaintCollector seen;
        const std::string said = run(c.line);
        EXPECT_EQ(said.find("saved"), std::string::npos) << c.what;
        ASSERT_FALSE(seen.seen().empty()) << c.what;
        EXPECT_EQ(seen.seen().back(), c.complaint) << c.what;
        EXPECT_EQ(bytes("old.news"), "ENWS\n") << c.what;
        EXPECT_EQ(bytes("old.k"), "the old bytes") << c.what;
        std::set<std::string> after = listing();
        after.erase("first.txt");
        EXPECT_EQ(after, before) << c.what;
        EXPECT_EQ(std::string(last_file_saved), last_before) << c.what;
        EXPECT_EQ(lookbackFile(0), ring_before) << c.what;
    }
    // a new name that fails makes no file at all
    make_knot({off_lattice()}, 2000);
    run("save fresh.news");
    EXPECT_FALSE(fs::exists("fresh.news"));
}

TEST_F(Saving, AppendingAddsToTheFileOnceAndTheNextSaveReplacesIt) {
    make_knot({chain(2)}, 2000);
    run("save log.txt");
    run("save -a log.txt");
    EXPECT_EQ(bytes("log.txt"), "0 0 0\n1 0 0\n0 0 0\n1 0 0\n");
    run("save log.txt");
    EXPECT_EQ(bytes("log.txt"), "0 0 0\n1 0 0\n");
    // the word after the name of "-a" is always a format word: a number there is refused
    EXPECT_EQ(run("save -a log.txt 3"), " *** unknown option, nothing saved\n");
    EXPECT_EQ(bytes("log.txt"), "0 0 0\n1 0 0\n");
    EXPECT_EQ(append_save, 0);
}

TEST_F(Saving, NoclobberRefusesAnExistingFile) {
    make_knot({chain(2)}, 2000);
    put("there.txt", "keep");
    par_noclobber = 1;
    const std::string said = run("save there.txt");
    par_noclobber = 0;
    EXPECT_EQ(said, "file `there.txt' already exists, ignoring save...\n");
    EXPECT_EQ(bytes("there.txt"), "keep");
}

TEST_F(Saving, TheRingHoldsTheLastTenNames) {
    make_knot({chain(2)}, 2000);
    for (int k = 0; k < 12; k++) run(("save r" + std::to_string(k) + ".txt").c_str());
    EXPECT_EQ(lookbackFile(0), "r11.txt");
    EXPECT_EQ(lookbackFile(9), "r2.txt");
    EXPECT_EQ(run("load *s9"), "knot loaded from `r2.txt'\n");
    EXPECT_EQ(std::string(last_file_saved), "r11.txt");
}

TEST_F(Saving, FormatWordsAndExtensions) {
    struct Case {
        const char* line;
        const char* file;
        std::string begins;  // the first bytes written
    } cases[] = {
        {"save a t", "a", "0 0 0\n"},                 // "t" is "txt", tested before "trace"
        {"save b c", "b", "Nodarium 1.0  \f\ncompAttr\0\0\0\1LOCC"s},  // "c" is "char"
        {"save c loc", "c", "Nodarium 1.0  \f\ncompAttr\0\0\0\1LOCF"s},
        {"save d LOCD", "d", "Nodarium 1.0  \f\ncompAttr\0\0\0\1LOCD"s},
        {"save e 14", "e", "Nodarium 1.0  \f\ncompAttr\0\0\0\1LOCD"s},
        {"save f o", "f", "Component 0 of 1 closed\n"},  // "o" is "oascii"
        {"save g.TXT", "g.TXT", "0 0 0\n"},
        {"save h html", "h.html", "<html><head></head><body><pre>\n0.000000 0.000000 0.000000\n"},
        {"save i qhull", "i", "3\n4\n0 0 0\n"},
        {"save j oneline", "j", "4  0 0 0  1 0 0  "},
        {"save k trace", "k", "5\n0 0.000000 0.000000 0.000000\n"},
        {"save l basepair", "l", "a 0 0.000000 0.000000 0.000000\n"},
        {"save m eobj", "m", "# a knot\n4\n0 0 0\n"},
        {"save n int", "n", "0 0 0\n1 0 0\n"},
        {"save o ming", "o", "{4}\n0,\t 0,\t 0\n"},
    };
    const int kept = par_save_format;
    for (const Case& c : cases) {
        make_knot({square()}, 2000);
        run(c.line);
        EXPECT_EQ(bytes(c.file).substr(0, c.begins.size()), c.begins) << c.line;
        EXPECT_EQ(par_save_format, kept) << c.line;
    }
}

TEST_F(Saving, TheBeadRangeRefusesQuietlyUnlessVerbose) {
    make_knot({chain(99)}, 2000);
    par_save_minimum_beads = 100;
    EXPECT_EQ(run("save small.txt"), "number of beads (99) outside of range [100, 1000000000], not saving\n");
    par_verbose = 0;
    EXPECT_EQ(run("save small.txt"), "");
    par_verbose = 1;
    par_save_minimum_beads = 0;
    EXPECT_FALSE(fs::exists("small.txt"));
}

TEST_F(Saving, NamesTakeRandomCharactersAndTheBeadCount) {
    make_knot({chain(120)}, 2000);
    run("save r??.txt");
    run("save n!.txt");
    run("save h\\#.txt");
    bool random_found = false;
    for (const std::string& n : listing()) random_found = random_found || std::regex_match(n, std::regex("r[0-9a-z]{2}\\.txt"));
    EXPECT_TRUE(random_found);
    EXPECT_TRUE(fs::exists("n120.txt"));
    EXPECT_TRUE(fs::exists("h120.txt"));
}

TEST_F(Saving, TheCoordinateFormatTakesOneFloatingConversion) {
    make_knot({chain(2)}, 2000);
    struct Case {
        const char* format;
        bool taken;
    } cases[] = {{"%.3f", true}, {"%e", true}, {"%+08.2G", true}, {"x%%%g", true}, {"%d", false},
                 {"%s", false},  {"%f%f", false}, {"plain", false}, {"%.f", false}, {"%n", false}};
    for (const Case& c : cases) {
        snprintf(ascii_coord_format, sizeof ascii_coord_format, "%%.15g");
        char w[3][command_word_size] = {"save", "-c", ""};
        snprintf(w[2], sizeof w[2], "%s", c.format);
        int ints[4] = {};
        double reals[4] = {};
        unsigned char types[4] = {4, 4};
        ComplaintCollector seen;
        testing::internal::CaptureStdout();
        save(w, ints, reals, types, 2);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::string(ascii_coord_format), c.taken ? c.format : "%.15g") << c.format;
        EXPECT_EQ(seen.seen().empty(), c.taken) << c.format;
    }
    snprintf(ascii_coord_format, sizeof ascii_coord_format, "%%.3f");
    run("save three.txt");
    EXPECT_EQ(bytes("three.txt"), "0.000 0.000 0.000\n1.000 0.000 0.000\n");
    snprintf(ascii_coord_format, sizeof ascii_coord_format, "%%.15g");
}

TEST_F(Saving, TheRawDumpIsInMachineOrderAndTakesANumberedName) {
    make_knot({chain(3)}, 2000);
    par_iteration = 7;
    char w[2][command_word_size] = {"osave", "frame%03d.bin"};
    int ints[2] = {};
    double reals[2] = {};
    unsigned char types[2] = {4};
    testing::internal::CaptureStdout();
    osave(w, ints, reals, types, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "knot saved to `frame007.bin'.\n");
    const std::string b = bytes("frame007.bin");
    ASSERT_EQ(b.size(), 4u + 8 + 4 + 3 * 4 + 3 * 4 + 3 * 24);
    int32_t counts[4];
    memcpy(counts, b.data(), 16);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[2], 2);
    EXPECT_EQ(counts[3], 3);
    snprintf(w[1], sizeof w[1], "bad%%s%%d");
    ComplaintCollector seen;
    testing::internal::CaptureStdout();
    osave(w, ints, reals, types, 1);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(seen.seen().size(), 1u);
    EXPECT_EQ(seen.seen()[0], "!file name format `bad%s%d' must hold exactly one integer conversion such as %d");
    par_iteration = 0;
}

}  // namespace

// A save keeps what the name is: a symbolic link stays a link and its target is saved; a FIFO is refused
// (it stays a FIFO); a hard link stays shared; an existing file keeps its mode.
TEST_F(Saving, ASaveKeepsLinksFifosHardLinksAndModes) {
    make_knot({chain(2)}, 2000);
    const std::string knot = "0 0 0\n1 0 0\n";

    fs::create_directory("real");
    put("real/target.txt", "old");
    fs::permissions("real/target.txt", fs::perms(0640));
    fs::create_symlink("real/target.txt", "link.txt");
    run("save link.txt");
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(bytes("real/target.txt"), knot);
    EXPECT_EQ(fs::status("real/target.txt").permissions() & fs::perms::all, fs::perms(0640));
    // a link to a file not made yet makes the file where the link points
    fs::create_symlink("real/later.txt", "dangling.txt");
    run("save dangling.txt");
    EXPECT_TRUE(fs::is_symlink("dangling.txt"));
    EXPECT_EQ(bytes("real/later.txt"), knot);

    put("shared.txt", "old");
    fs::create_hard_link("shared.txt", "other-name.txt");
    run("save shared.txt");
    EXPECT_EQ(fs::hard_link_count("shared.txt"), 2u);
    EXPECT_EQ(bytes("other-name.txt"), knot);

    // a FIFO nobody reads would block the save for ever: it is refused and stays a FIFO
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    ComplaintCollector seen;
    const std::string said = run("save pipe.txt");
    EXPECT_EQ(seen.seen(), std::vector<std::string>{"!`pipe.txt' is not a regular file"});
    EXPECT_TRUE(fs::is_fifo("pipe.txt"));
    EXPECT_EQ(said.find("saved"), std::string::npos) << said;
    // no temporary is left beside any of them
    for (const auto& entry : fs::recursive_directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().rfind(".nd-save-", 0), std::string::npos) << entry.path();
}

// A writable file in a folder that takes no new file is written in place. Root may write anywhere, so the
// save then runs in a child that has given its rights up.
TEST_F(Saving, AWritableFileInAFolderThatTakesNoTemporaryIsWrittenInPlace) {
    make_knot({chain(2)}, 2000);
    fs::create_directory("locked");
    put("locked/knot.txt", "old");
    fs::permissions("locked/knot.txt", fs::perms(0666));
    fs::permissions("locked", fs::perms(0555));
    fs::permissions(".", fs::perms(0755));
    for (fs::path up = folder.parent_path(); up != up.root_path(); up = up.parent_path())
        if ((fs::status(up).permissions() & fs::perms::others_exec) == fs::perms::none) GTEST_SKIP() << up;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        ComplaintCollector seen;
        run("save locked/knot.txt");
        _exit(seen.seen().empty() ? 0 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions("locked", fs::perms(0755));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(bytes("locked/knot.txt"), "0 0 0\n1 0 0\n");
}

// A device is no file to save into: it is refused, the link to it stays, and no success is reported.
TEST_F(Saving, ASaveIntoADeviceIsRefused) {
    make_knot({chain(2)}, 2000);
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    fs::create_symlink("/dev/full", "full.txt");
    ComplaintCollector seen;
    const std::string said = run("save full.txt");
    EXPECT_EQ(said.find("saved"), std::string::npos) << said;
    ASSERT_FALSE(seen.seen().empty());
    EXPECT_EQ(seen.seen().back(), "!`full.txt' is not a regular file");
    EXPECT_TRUE(fs::is_symlink("full.txt"));
}
