// The utility module's routines on a small knot (box, twin test, interpolation), the
// folder stack when the saved folder has gone, `date` formats, and `tempfile` keeping to its scratch names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "command/decoder.h"
#include "command/utility_commands.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"

namespace fs = std::filesystem;

namespace {

// two closed squares, the second a copy of the first shifted by `shift` along z
void make_two_squares(double shift) {
    // The allocators may print, so their output is captured and dropped.
    testing::internal::CaptureStdout();
    allocate_beads(20, 1);
    allocate_components(4, 1);
    testing::internal::GetCapturedStdout();
    const double square[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    number_of_beads = 8;
    // Beads 4 to 7 reuse the corners through b % 4, and the shift is added to their z coordinate
    // only.
    for (int b = 0; b < 8; b++)
        for (int k = 0; k < 3; k++) location[b][k] = square[b % 4][k] + (b >= 4 && k == 2 ? shift : 0.0);
    number_of_components = 2;
    // The ranges include both ends: beads 0 to 3 and 4 to 7.
    links[0].first = 0, links[0].last = 3, links[0].closed = 1;
    links[1].first = 4, links[1].last = 7, links[1].closed = 1;
    // The links between neighbouring beads are rebuilt from the ranges and closed flags, so this
    // has to come after both are set.
    fix_next_prev_numbering();
}

// runs a handler with its words, as the decoder would hand them over, and returns what it printed
std::string run(CommandHandler handler, std::initializer_list<const char*> arguments) {
    // Being static, the table keeps words from earlier calls beyond the current n, so a handler
    // has to go by the count it is given.
    static char words[command_word_limit][command_word_size];
    int ints[54] = {};
    double reals[54] = {};
    unsigned char types[54] = {};
    int n = 0;
    snprintf(words[0], sizeof words[0], "cmd");
    for (const char* a : arguments) {
        ++n;
        snprintf(words[n], sizeof words[n], "%s", a);
        // Word 0 is the command itself, so word n has its type at n - 1. All words are marked with
        // the same type and the number arrays stay zero, so a handler sees the arguments here as
        // text only.
        types[n - 1] = 4;
    }
    testing::internal::CaptureStdout();
    handler(words, ints, reals, types, n);
    return testing::internal::GetCapturedStdout();
}

TEST(KnotShape, BoxCornersAndTheTwinTest) {
    make_two_squares(3.0);
    // Over both squares z runs from 0 to 3 and x from 0 to 2, which gives the three values
    // expected here.
    EXPECT_DOUBLE_EQ(knot_bbox(2, 'x'), 3.0);
    EXPECT_DOUBLE_EQ(knot_bbox(2, 'n'), 0.0);
    EXPECT_DOUBLE_EQ(knot_bbox(0, 'x'), 2.0);
    EXPECT_EQ(check_if_2SAP(), 0);  // shifted: the boxes differ

    make_two_squares(5e-6);  // within the tolerance
    EXPECT_EQ(check_if_2SAP(), 1);
    // The second square is still in the arrays, but with one component counted there is no pair to
    // compare.
    number_of_components = 1;
    EXPECT_EQ(check_if_2SAP(), 0);
}

TEST(KnotShape, InterpolationAlongTheBeadsAndItsRange) {
    make_two_squares(3.0);
    double out[3] = {9, 9, 9};
    ASSERT_EQ(get_bead_location(out, 2.25), 1);  // 0.75 of bead 2 (2,2,0), 0.25 of bead 3 (0,2,0)
    EXPECT_DOUBLE_EQ(out[0], 1.5);
    EXPECT_DOUBLE_EQ(out[1], 2.0);
    // Halfway between bead 3 at (0, 2, 0) and bead 0 at (0, 0, 0) is (0, 1, 0). The parameter
    // stays within the first component and does not go on to bead 4.
    ASSERT_EQ(get_bead_location(out, 3.5), 1);  // the closing cylinder runs back to bead 0
    EXPECT_DOUBLE_EQ(out[0], 0.0);
    EXPECT_DOUBLE_EQ(out[1], 1.0);

    const struct {
        // The beads are numbered 0 to 7, so 8.0 is the first value too large. The -1 reported for
        // -0.5 shows rounding down rather than towards zero, which would have made it a valid bead
        // 0.
        double t;
        const char* message;
    } refused[] = {{-0.5, "!bad bead number of -1"}, {8.0, "!bad bead number of 8"}, {15.2, "!bad bead number of 15"}};
    for (const auto& c : refused) {
        // Cleared for each row, so a message left by the row before cannot satisfy the comparison.
        comment[0] = 0;
        testing::internal::CaptureStdout();
        EXPECT_EQ(get_bead_location(out, c.t), 0) << c.t;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the caller decides whether to complain";
        EXPECT_STREQ(comment, c.message);
    }
}

TEST(FolderStack, PopdIntoAVanishedFolderKeepsTheEntryAndShowsTheStack) {
    commandDispatch::addDispatches();
    // The current folder belongs to the whole process, so it is remembered here and restored at
    // the end for the tests that follow.
    const fs::path start = fs::current_path();
    const fs::path gone = fs::temp_directory_path() / ("nd-utility-" + std::to_string(getpid()));
    fs::create_directories(gone);
    fs::current_path(gone);
    // This saves the doomed folder on the stack and moves to /tmp, after which the empty folder
    // can be removed.
    run(pushd_command, {"/tmp"});
    ASSERT_EQ(directory_stack.size(), 1u);
    fs::remove(gone);

    // The stack is shown with the current folder first and the saved one after it; the failed
    // change leaves both as they were.
    EXPECT_EQ(run(popd_command, {}), "/tmp\n" + gone.string() + "\n");
    EXPECT_EQ(directory_stack.size(), 1u);
    EXPECT_EQ(fs::current_path(), fs::path("/tmp"));
    fs::current_path(start);
}

TEST(Date, FormatsAndTheUtcZone) {
    // With the local zone set to UTC, the forms with and without -u can be held against the same
    // pattern; tzset makes the C library read the variable again.
    setenv("TZ", "UTC", 1);
    tzset();
    const std::string line = "(Mon|Tue|Wed|Thu|Fri|Sat|Sun) [ 123][0-9] [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d UTC\n";
    EXPECT_TRUE(std::regex_match(run(date_command, {}), std::regex(line)));
    EXPECT_TRUE(std::regex_match(run(date_command, {"-u"}), std::regex(line))) << "never GMT";
    EXPECT_TRUE(std::regex_match(run(date_command, {"-u", "iso"}), std::regex("\\d{4}-\\d\\d-\\d\\d [0-9:]{8} UTC\n")));
    EXPECT_TRUE(std::regex_match(run(date_command, {"-u", "%Y/%Z"}), std::regex("\\d{4}/UTC\n")));

    char year[8];
    // The year is computed independently through gmtime, which agrees with local time because the
    // zone was set to UTC above.
    const time_t now = time(nullptr);
    strftime(year, sizeof year, "%Y", gmtime(&now));
    EXPECT_EQ(run(date_command, {"%Y"}), std::string(year) + "\n");
    // Text without a conversion comes out unchanged.
    EXPECT_EQ(run(date_command, {"-u", "plain"}), "plain\n");

    // 60 copies of "%Y" make 240 characters: more than the date buffer holds
    std::string wide;
    for (int k = 0; k < 60; k++) wide += "%Y";
    EXPECT_EQ(run(date_command, {wide.c_str()}), " *** the date does not fit in 101 characters\n");
}

TEST(Date, InfoOpensTheReferencePageThroughWwwAndNothingInSecureMode) {
    commandDispatch::addDispatches();
    const fs::path root = fs::temp_directory_path() / ("nd-date-info-" + std::to_string(getpid()));
    fs::create_directories(root);
    const fs::path log = root / "opener.log";
    const fs::path fake = root / "fake-opener";
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + log.string() + "'\n";
    fs::permissions(fake, fs::perms::owner_all);
    // The variable makes the program start the script in place of a real browser.
    setenv("NODARIUM_OPENER", fake.c_str(), 1);

    const std::string notice = run(date_command, {"-info"});
    EXPECT_EQ(notice.rfind("\n\nStarting your default web browser and going to `https://", 0), 0u) << notice;
    // The log is read as soon as the handler returns, so the test relies on the opener having
    // finished by then.
    std::ifstream in(log);
    std::string count, address;
    std::getline(in, count);
    std::getline(in, address);
    // The address must arrive as one argument, not split into several.
    EXPECT_EQ(count, "1");
    EXPECT_EQ(address.rfind("https://", 0), 0u) << address;

    // With the old log gone, a file found after the secure call could only come from a new start
    // of the opener.
    fs::remove(log);
    run_securely = 1;
    EXPECT_NE(run(date_command, {"-info"}).find(" *** "), std::string::npos);
    EXPECT_FALSE(fs::exists(log));
    // The flag is global, so it is cleared again before other tests run.
    run_securely = 0;
    fs::remove_all(root);
}

TEST(Tempfile, RemovesOnlyThisRunsRegularScratchFiles) {
    // The folder and the host name are set by hand because the stem is built from them together
    // with the process id, which keeps the names of different runs apart.
    scratch_directory = "/tmp";
    snprintf(hostname, sizeof hostname, "utiltest");
    const std::string stem = scratch_stem();
    EXPECT_EQ(stem, "/tmp/ND" + std::to_string(getpid()) + "utiltest");

    const std::string made = run(tempfile_command, {});
    // The first scratch name is the stem with the number 00.
    EXPECT_EQ(made, stem + "00\n");

    const fs::path outside = fs::temp_directory_path() / ("nd-keep-" + std::to_string(getpid()));
    std::ofstream(outside) << "x";
    std::ofstream(stem + "05.ps") << "x";
    std::ofstream(stem + "05.txt") << "x";
    std::ofstream(stem + "06.ps") << "x";
    // The link matches the prefix removed below but points to a file outside; neither the link nor
    // its target may go.
    fs::create_symlink(outside, stem + "05.link");

    const std::string refusal = " *** tempfile removes only scratch files, whose names begin with `" + stem + "'\n";
    // The names refused are a file elsewhere, the stem short of its last character, a path that
    // starts with the stem but climbs out of the folder, and the short prefix that scratch files
    // of other runs share.
    for (const std::string& bad : {outside.string(), stem.substr(0, stem.size() - 1), stem + "05/../../etc",
                                   std::string("/tmp/ND")})
        EXPECT_EQ(run(tempfile_command, {bad.c_str()}), refusal) << bad;
    EXPECT_TRUE(fs::exists(outside));

    // The argument works as a prefix: both regular files numbered 05 go, and the one numbered 06
    // stays.
    EXPECT_EQ(run(tempfile_command, {(stem + "05").c_str()}), "");
    EXPECT_FALSE(fs::exists(stem + "05.ps"));
    EXPECT_FALSE(fs::exists(stem + "05.txt"));
    EXPECT_TRUE(fs::exists(stem + "06.ps"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(stem + "05.link"))) << "links are not scratch files";
    EXPECT_TRUE(fs::exists(outside));

    // What the command rightly left behind is removed by hand.
    fs::remove(stem + "06.ps");
    fs::remove(stem + "05.link");
    fs::remove(outside);

    // Without a scratch folder there is no stem to compare with, so any name is refused and the
    // message shows a placeholder instead.
    scratch_directory = nullptr;
    EXPECT_EQ(run(tempfile_command, {"/tmp/ND"}),
              " *** tempfile removes only scratch files, whose names begin with `(no scratch folder)'\n");
}

}  // namespace
