// Voxel volumes: the marking of a knot (cubes, clamping, nothing for a negative half-side, both byte
// forms alike), the z-projection, the MRC reader on our own files, short files and bad modes, and every
// volume writer under a held interrupt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "export/volume.h"
#include "foundation/files.h"
#include "foundation/run_flags.h"
#include "support/complaints.h"
#include "support/files.h"
#include "support/knot_fixture.h"

namespace fs = std::filesystem;

namespace {

size_t count_of(const std::vector<unsigned char>& g, unsigned char v) {
    size_t n = 0;
    for (unsigned char c : g) n += c == v;
    return n;
}

TEST(Voxels, ASampleMarksACubeAndIndicesAreClampedToTheGrid) {
    const int dim = 20;
    // one open cylinder whose samples all fall in the cell at the grid's centre
    knot_fixture::make_knot({knot_fixture::Part{{{0, 0, 0}, {0.01, 0, 0}}, false}});
    std::vector<unsigned char> g(dim * dim * dim, 0);
    voxel_scan_knot(g.data(), dim, 10, 1, static_cast<unsigned char>(255), 1.0);
    EXPECT_EQ(count_of(g, 255), 27u);
    EXPECT_EQ(g[(10 * dim + 10) * dim + 10], 255);
    EXPECT_EQ(g[(9 * dim + 9) * dim + 9], 255);
    EXPECT_EQ(g[(8 * dim + 10) * dim + 10], 0);
    // far outside: pressed against the faces at 2 .. dim - 3, the cube cut by nothing
    knot_fixture::make_knot({knot_fixture::Part{{{100, -100, 100}, {100.01, -100, 100}}, false}});
    std::fill(g.begin(), g.end(), 0);
    voxel_scan_knot(g.data(), dim, 4, 2, static_cast<unsigned char>(7), 1.0);
    EXPECT_EQ(count_of(g, 7), 125u);
    EXPECT_EQ(g[(17 * dim + 2) * dim + 17], 7);
    EXPECT_EQ(g[(19 * dim + 0) * dim + 19], 7);  // the cube reaches the last cell and no further
    // a negative half-side marks nothing; the signed form marks the same cells
    std::fill(g.begin(), g.end(), 0);
    voxel_scan_knot(g.data(), dim, 4, -1, static_cast<unsigned char>(7), 1.0);
    EXPECT_EQ(count_of(g, 7), 0u);
    std::vector<signed char> s(dim * dim * dim, 0);
    voxel_scan_knot(s.data(), dim, 4, 2, static_cast<signed char>(7), 1.0);
    voxel_scan_knot(g.data(), dim, 4, 2, static_cast<unsigned char>(7), 1.0);
    for (size_t i = 0; i < g.size(); i++) ASSERT_EQ(s[i] == 7, g[i] == 7) << i;
}

TEST(Voxels, TheSquishCountsFromTheBackgroundAndBrightensTheFullestColumnTo255) {
    const int dim = 5;
    std::vector<signed char> g(dim * dim * dim, static_cast<signed char>(0x80));
    for (int z = 0; z < dim; z++) g[(z * dim + 0) * dim + 1] = 100;  // column (1, 0): 5 x 228
    for (int z = 0; z < 2; z++) g[(z * dim + 2) * dim + 2] = 10;     // column (2, 2): 2 x 138
    std::vector<signed char> h = g;
    voxel_squish(g.data(), dim, 10.0);
    EXPECT_EQ(static_cast<unsigned char>(g[1]), 255);
    EXPECT_EQ(static_cast<unsigned char>(g[2 * dim + 2]), 62);  // 255 x 276 / 1140, rounded
    EXPECT_EQ(static_cast<unsigned char>(g[0]), 0);             // the background is black
    voxel_squish(h.data(), dim, 2.0);
    EXPECT_EQ(static_cast<unsigned char>(h[1]), 51);
    voxel_squish(g.data(), dim, 0);  // slice 0 now holds the first projection; nothing breaks
}

class MrcFiles : public knot_fixture::CommandsTest {
protected:
    fs::path root;
    void SetUp() override {
        CommandsTest::SetUp();
        char pattern[] = "/tmp/nd-mrc-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::current_path(root);
        push_path_entry(first_write_path_entry, ".");
        push_path_entry(first_path_entry, ".");
    }
    void TearDown() override {
        knot_fixture::run("mrcout -size 200");
        fs::current_path("/");
        fs::remove_all(root);
    }
};

TEST_F(MrcFiles, OurFileReadsBackWithItsSizesLabelsAndMiddleSection) {
    knot_fixture::make_knot({knot_fixture::circle(40, 2)});
    EXPECT_EQ(knot_fixture::run("mrcout -size 30"), "current size set to 30x30x30 voxels\n");
    // the ring of radius 2 (20 cells across at 10 a unit) is scaled into the 30-cell grid
    EXPECT_EQ(knot_fixture::run("mrcout"),
              "knot larger than the grid: scaled to 5.75 voxels per unit to fit\n"
              "MRC data of size 30x30x30 written to file `knot.mrc'\n");
    EXPECT_EQ(fs::file_size("knot.mrc"), 1024u + 27000u);
    int nx = 0, ny = 0, nz = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(load_mrc("knot.mrc", &nx, &ny, &nz), 1);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(nx, 30);
    EXPECT_EQ(nz, 30);
    for (const char* line : {"mode = 0\n", "mapc = 1, mapr = 2, maps = 3\n", "cmap = `MAP '\n",
                             "stamp, first byte = 68\n", "nlabl = 3\n", "label [0] = `Filename: knot.mrc'\n",
                             "min = -128.000000, max = 126.000000", "MRC data read from file `knot.mrc'\n"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
    const std::string pgm = read_all("section.pgm");
    ASSERT_EQ(pgm.size(), std::string("P5\n30 30\n255\n").size() + 900);
    EXPECT_NE(pgm.find(static_cast<char>(126)), std::string::npos);  // the ring lies in the middle section
}

TEST_F(MrcFiles, ShortFilesAndUnknownModesAreRefused) {
    knot_fixture::make_knot({knot_fixture::circle(40, 2)});
    knot_fixture::run("mrcout -size 10");
    knot_fixture::run("mrcout a");
    std::string bytes = read_all("a.mrc");
    write_file("short.mrc", bytes.substr(0, bytes.size() - 1));
    std::string bad = bytes;
    bad[12] = 6;  // mode 6
    write_file("mode.mrc", bad);
    std::string huge = bytes;
    huge[3] = 0x40;  // nx of about a billion
    write_file("huge.mrc", huge);
    struct Case {
        const char* file;
        const char* complaint;
    } cases[] = {{"short.mrc", "!unexpected end of file before end of data"},
                 {"mode.mrc", "!can't handle mode 6"},
                 {"huge.mrc", "!unexpected end of file before end of data"}};
    for (const Case& c : cases) {
        ComplaintCollector seen;
        int nx, ny, nz;
        testing::internal::CaptureStdout();
        EXPECT_EQ(load_mrc(c.file, &nx, &ny, &nz), 0) << c.file;
        testing::internal::GetCapturedStdout();
        ASSERT_FALSE(seen.seen().empty()) << c.file;
        EXPECT_EQ(seen.seen().back(), c.complaint) << c.file;
    }
}

TEST_F(MrcFiles, SizesOutsideTheRangeAreRefusedAndTheMaximumKeepsItsLowByte) {
    for (const char* line : {"mrcout -size 4", "mrcout -size 1023", "voxel 4 10 1", "voxel 1023 10 1", "ovoxel 1023"})
        EXPECT_EQ(knot_fixture::run(line), " *** size must be from 5 to 1022\n") << line;
    EXPECT_EQ(knot_fixture::run("ovoxel 0 1"), " *** Zero size.\n");
    EXPECT_EQ(knot_fixture::run("mrcout -max 300"), "maximum value set to 44\n");
    EXPECT_EQ(knot_fixture::run("mrcout -max 200"), "maximum value set to -56\n");
    EXPECT_EQ(knot_fixture::run("mrcout -max 126"), "maximum value set to 126\n");
}

TEST_F(MrcFiles, PotentialSlicesCheckWritesNothingAndScaleMapsTheLargestTo255) {
    knot_fixture::make_knot({knot_fixture::circle(12, 2)});
    testing::internal::CaptureStdout();
    const double factor = output_voxel_view(10, "check", 3, 1.0);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("Checking for correct scale.\n"), std::string::npos);
    EXPECT_NE(said.find("Maximum potential is "), std::string::npos);
    EXPECT_GT(factor, 0);
    EXPECT_FALSE(fs::exists("1"));
    testing::internal::CaptureStdout();
    output_voxel_view(10, "scale", 3, 1.0);
    const std::string scaled = testing::internal::GetCapturedStdout();
    EXPECT_NE(scaled.find("Using auto scale. \n"), std::string::npos);
    int largest = 0;
    for (int k = 1; k <= 10; k++) {
        const std::string slice = read_all(std::to_string(k));
        ASSERT_EQ(slice.size(), 100u) << k;
        for (char c : slice) largest = std::max(largest, static_cast<int>(static_cast<unsigned char>(c)));
    }
    EXPECT_GE(largest, 254);
    EXPECT_FALSE(fs::exists("11"));
}


// Under a held mild interrupt every volume writer stops at its first look: the notice, no line of a whole
// run, the old file as it was and no temporary left.
TEST_F(MrcFiles, AHeldInterruptStopsEveryWriterAndKeepsTheOldFile) {
    knot_fixture::make_knot({knot_fixture::circle(40, 2)});
    struct Case {
        const char* line;
        const char* file;       // the old file that must stay
        const char* not_said;   // what only a whole run says
        bool says_not_written;  // an open file is abandoned, and says so
    } cases[] = {
        {"mrcout old", "old.mrc", "written to file", true},
        {"mrcout old.pgm", "old.pgm", "written to file", true},
        {"voxel 20 10 1", "mydim", "Writing file", false},
        {"ovoxel 20 1", "1", "Done.", false},
        {"ovoxel 20 1 scale", "1", "Found scale", false},
    };
    for (const Case& c : cases) {
        write_file(c.file, "old");
        reading_not_interrupted = 0;
        mild_interrupt_unreported = 1;
        ComplaintCollector seen;
        const std::string said = knot_fixture::run(c.line);
        reading_not_interrupted = 1;
        mild_interrupt_unreported = 0;
        EXPECT_NE(said.find("interrupting mildly...\n"), std::string::npos) << c.line << "\n" << said;
        EXPECT_EQ(said.find(c.not_said), std::string::npos) << c.line << "\n" << said;
        EXPECT_EQ(read_all(c.file), "old") << c.line;
        EXPECT_EQ(std::find(seen.seen().begin(), seen.seen().end(), std::string("!`") + c.file + "' not written") !=
                      seen.seen().end(),
                  c.says_not_written)
            << c.line << "\n" << said;
        for (const auto& entry : fs::directory_iterator("."))
            EXPECT_NE(entry.path().filename().string().rfind(".nd-save-", 0), 0u) << c.line << ": " << entry.path();
    }
}

// ovoxel's marks stand without a line end; a complaint that follows them begins its own line (and the
// collector installed before still sees it); once the run is over a complaint gets no empty line
TEST_F(MrcFiles, AComplaintAfterTheProgressMarksBeginsItsOwnLine) {
    knot_fixture::make_knot({knot_fixture::circle(12, 2)});
    fs::create_directory("3");
    ComplaintCollector seen;
    const std::string said = knot_fixture::run("ovoxel 6 1");
    EXPECT_NE(said.find("*0*1*2\n *** "), std::string::npos) << said;
    EXPECT_EQ(said.find("Done."), std::string::npos) << said;
    EXPECT_FALSE(seen.seen().empty());
    fs::remove("3");
    EXPECT_NE(knot_fixture::run("ovoxel 6 1").find("*0*1*2*3*4*5*\n\nDone."), std::string::npos);
    EXPECT_EQ(knot_fixture::run("mrcout -size 4"), " *** size must be from 5 to 1022\n");
}

}  // namespace
