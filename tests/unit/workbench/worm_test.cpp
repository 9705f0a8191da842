// Worms: the default random worm's geometry, the set and distribution words, worms taken from the knot
// re-embedding onto its beads, and the WORM section's round trip and refused lengths.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/binary_fields.h"
#include "foundation/files.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "workbench/worm.h"

namespace {

using knot_fixture::run;
namespace fs = std::filesystem;

// Reads the file unchanged in binary mode, because the saved sections are compared byte by byte
// and contain zeros.
std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Worms : public knot_fixture::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        dir_ = fs::temp_directory_path() / ("worm-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        old_ = fs::current_path();
        fs::current_path(dir_);
        // Saving and loading go through these lists, so each needs an entry; `.' leads to the
        // temporary folder as long as that is the working folder.
        if (!first_write_path_entry) push_path_entry(first_write_path_entry, ".");
        if (!first_path_entry) push_path_entry(first_path_entry, ".");
        squish_worms(0, 0);
        // The `worm' words change these shared settings, so each test puts them back. The second
        // number of each pair is the spread, and 0 leaves nothing to chance, which the exact
        // positions below depend on.
        worm_number = {20, 0};
        worm_edge = {1.0, 0};
        worm_theta = worm_phi = worm_tau = {30, 0};
        knot_fixture::make_knot({}, 400);
    }
    void TearDown() override {
        squish_worms(0, 0);
        // The old folder is restored first, so that the folder being removed is no longer the
        // working one.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path dir_, old_;
};

TEST_F(Worms, DefaultWormTurnsThirtyDegreesAboutEachAxis) {
    run("worm 0 0 0");
    ASSERT_EQ(number_of_components, 1);
    // Twenty edges in an open chain join 21 beads.
    EXPECT_EQ(number_of_beads, 21);
    EXPECT_EQ(links[0].closed, 0);
    // The first edge is (sin 30, -sin 30 cos 30, cos 30 squared), that is (0.5, -0.433, 0.75). The
    // squares add up to 1, the edge length.
    EXPECT_NEAR(location[1][0], 0.5, 1e-9);
    EXPECT_NEAR(location[1][1], -0.4330127, 1e-7);
    EXPECT_NEAR(location[1][2], 0.75, 1e-9);
    for (int b = 0; b < 20; b++) EXPECT_NEAR(length_segment(location[b], location[b + 1]), 1.0, 1e-9);
    EXPECT_EQ(run("worm set 0"), "worm segment #0: theta = 30.000000, phi = 30.000000, tau = 30.000000\n");
    // one segment set, then a range
    run("worm set 3 0 0 0");
    EXPECT_EQ(run("worm set 3"), "worm segment #3: theta = 0.000000, phi = 0.000000, tau = 0.000000\n");
    run("worm set 5 7 10 20 30");
    // The range 5 to 7 includes its end: segment 7 has the new angles and segment 8 keeps its 30
    // degrees.
    EXPECT_EQ(run("worm set 7"), "worm segment #7: theta = 10.000000, phi = 20.000000, tau = 30.000000\n");
    EXPECT_EQ(run("worm set 8"), "worm segment #8: theta = 30.000000, phi = 30.000000, tau = 30.000000\n");
    EXPECT_EQ(number_of_beads, 21);
}

TEST_F(Worms, WordsAndTheirComplaints) {
    // The rows share their state and must stay in order: theta set to 45 and 5 appears again in
    // the reply to `worm number'. The huge number is accepted as a setting and refused only when a
    // worm is to be made from it.
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"worm set 1 2", " *** Inappropriate use of `worm' command!\n"},
        {"worm set 1 2 3", " *** Inappropriate use of `worm' command!\n"},
        {"worm set all 1 2 3", " *** Inappropriate use of `worm' command!\n"},
        {"worm 1 2", " *** Inappropriate use of `worm' command!\n"},
        {"worm set 99", " *** No worm segment with ID `99'.\n"},
        {"worm current", " *** No current knot or link.\n"},
        {"worm theta 45 5", "number: (20.0, 0.0), edge: (1.000, 0.000),\ntheta: (45.0, 5.0), phi (30.0, 0.0), tau (30.0, 0.0)\n"},
        {"worm number 100000000", "number: (100000000.0, 0.0), edge: (1.000, 0.000),\ntheta: (45.0, 5.0), phi (30.0, 0.0), tau (30.0, 0.0)\n"},
        {"worm", " *** too many worm segments (100000000)\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
    // None of the refused lines may leave beads behind.
    EXPECT_EQ(number_of_beads, 0);
    // alone, a worm starts at the origin
    run("worm number 4 0");
    run("worm");
    ASSERT_EQ(number_of_beads, 5);
    EXPECT_EQ(location[0][0], 0);
    EXPECT_EQ(location[0][1], 0);
    EXPECT_EQ(location[0][2], 0);
}

TEST_F(Worms, WormsFromTheKnotLandOnItsBeads) {
    knot_fixture::make_knot({{{{1, 0, 0}, {0.3, 1.1, 0.2}, {-0.8, 0.6, -0.4}, {-0.9, -0.5, 0.3}, {0.2, -1.0, -0.1}}, true},
                             {{{3, 0, 0}, {4, 0.5, 0.5}, {5, 0, 1}, {6, 2, 0}}, false}});
    // The coordinates are repeated here because `worm current' replaces the knot's beads with the
    // worms' own.
    const double closed[5][3] = {{1, 0, 0}, {0.3, 1.1, 0.2}, {-0.8, 0.6, -0.4}, {-0.9, -0.5, 0.3}, {0.2, -1.0, -0.1}};
    const double open[4][3] = {{3, 0, 0}, {4, 0.5, 0.5}, {5, 0, 1}, {6, 2, 0}};
    run("worm current");
    ASSERT_EQ(number_of_components, 2);
    // A worm is an open chain, so the closed component's five edges take six beads. The open
    // component keeps its four beads and three edges.
    ASSERT_EQ(number_of_beads, 6 + 4);
    // The remainder compares bead 5 with bead 0 again: the worm has to come back to where it
    // began.
    for (int b = 0; b < 6; b++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(location[b][k], closed[b % 5][k], 1e-9) << b;
    // The second worm starts at bead 6, directly after the six beads of the first.
    for (int b = 0; b < 4; b++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(location[6 + b][k], open[b][k], 1e-9) << b;
    // an open one-bead component has no edge
    knot_fixture::make_knot({{{{0, 0, 0}}, false}});
    EXPECT_EQ(run("worm current"), " *** Inappropriate number of edges in component.\n");
}

TEST_F(Worms, SectionRoundTripsAndBadLengthsAreRefused) {
    run("worm 0 0 0");
    run("save w.k");
    const std::string b = bytes_of("w.k");
    const size_t at = b.find("WORM");
    ASSERT_NE(at, std::string::npos);
    // The length 0x144 is 324, which is 4 bytes plus 16 for each of the 20 segments. The explicit
    // 12 keeps the zero bytes in the comparison.
    EXPECT_EQ(b.substr(at, 12), std::string("WORM\0\0\x01\x44\0\0\0\0", 12));
    run("load w.k");
    // Loading replaces the worm in memory instead of adding to it, so the count is 1 and not 2.
    EXPECT_EQ(worm_count(), 1);
    EXPECT_EQ(worm_segments(0), 20);
    run("save w2.k");
    EXPECT_EQ(bytes_of("w2.k"), b);

    // None of these lengths has the form 4 + 16n with n at least 0, and 1000 also goes far beyond
    // the 40 bytes that follow.
    for (int32_t L : {-4, 16, 21, 1000}) {
        FILE* f = tmpfile();
        ASSERT_TRUE(f);
        write_int(&L, f);
        for (int i = 0; i < 40; i++) fputc(0, f);
        rewind(f);
        // The load above left a worm behind. Clearing before each turn means that the count of 0
        // below speaks for the reader alone.
        squish_worms(0, 0);
        testing::internal::CaptureStdout();
        EXPECT_EQ(handle_WORM_section(f), 0) << L;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** bad WORM section\n") << L;
        EXPECT_EQ(worm_count(), 0);
        fclose(f);
    }
}

}  // namespace
