// The DNA loop workbench: its settings words, a failed and a seeded successful search, the report and
// solution files, the DNAL section in both sizes and its tolerant reader, arcs of a given length, and
// height grids.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/binary_fields.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "workbench/dna.h"

namespace {

using knot_fixture::run;
namespace fs = std::filesystem;

// Reads in binary mode so that byte offsets and lengths are exact. A file that cannot be opened
// gives an empty string.
std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds the value with the most significant byte first, so 00 00 00 6c gives 108. The cast to
// uint8_t keeps a byte of 0x80 or more from being sign-extended over the bytes already gathered.
// The caller must make sure that four bytes exist at the offset.
int32_t int_at(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int k = 0; k < 4; k++) v = v << 8 | uint8_t(s[at + k]);
    return int32_t(v);
}

// the DNAL section of a file, tag to the end of its declared length
std::string dnal_of(const fs::path& p) {
    const std::string b = bytes_of(p);
    const size_t at = b.find("DNAL");
    if (at == std::string::npos) return "";
    // The 8 covers the four-byte tag and the four-byte length, which the declared length does not
    // count. If the file ends early, substr returns less, so the size checks in the tests also
    // catch a truncated section.
    return b.substr(at, 8 + size_t(int_at(b, at + 4)));
}

class Dna : public knot_fixture::CommandsTest {
protected:
    // The working directory changes before any command runs, because the tests use relative file
    // names; the process id in its name keeps concurrent runs apart. A path entry is pushed only
    // where the list is empty, so repeated set-ups add no duplicates. The search settings are
    // globals and are set again here, since earlier tests change them.
    void SetUp() override {
        CommandsTest::SetUp();
        dir_ = fs::temp_directory_path() / ("dna-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        old_ = fs::current_path();
        fs::current_path(dir_);
        if (!first_write_path_entry) push_path_entry(first_write_path_entry, ".");
        if (!first_path_entry) push_path_entry(first_path_entry, ".");
        reset_dna_loop();
        dna_save_level = 0;
        run("ldna acnI 0 0.1");
        run("ldna acnD 0.6 3");
        run("ldna length 7.2 14.4");
        run("ldna Nedges 10");
        knot_fixture::make_knot({}, 400);
    }
    void TearDown() override {
        // The old directory is restored before the temporary one is removed, so that the process
        // is not left standing in a deleted directory.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // a seeded search with windows wide enough to succeed at once
    void solve() {
        // The fixed seed makes the search repeatable. Both acn windows are widened to 0 to 5 from
        // the narrow ones in SetUp, and 2000 is the trial limit.
        run("seed 3");
        run("ldna acnI 0 5");
        run("ldna acnD 0 5");
        const std::string out = run("ldna 2000");
        ASSERT_NE(out.find("Success after "), std::string::npos) << out;
    }
    fs::path dir_, old_;
};

TEST_F(Dna, SettingsWordsConfirm) {
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"ldna Ne 12", "Number of edges in shorter loop set to 12.\n"},
        {"ldna length 0.1", "Length of arcs 0.100000 / 0.200000 sphere radii.\n"},
        {"ldna acnI 0.5 0.2", "Requiring 0.200000 < acnI < 0.500000\n"},
        {"ldna arc 80", "Arc length between t0 and u0 (v0 and w0) set from 80.00 to 80.00 degrees.\n"},
        {"ldna svlevel 3", "DNA save level set to 3.\nSaving: loop type, points, directions\n"},
        {"ldna svlevel 1",
         "DNA save level set to 1.\nSaving: ACN, space writhe, loop lengths, sphere radius, loop type, points, "
         "directions\n"},
        {"ldna intangle 0 90", "Requiring I to have interior angle from 0.00 to 90.00 degrees\n"},
        {"ldna join bezier", "Join type set to `bezier'.\n"},
        {"ldna method planar", "Method set to `planar'.\n"},
        {"ldna frob", " *** Unrecognized option.\n"},
        {"ldna write", " *** No DNA loop solution found\n"},
    };
    // Several rows show how input is completed: a single length also sets the second arc to twice
    // its value (0.1 gives 0.2), a range given backwards is sorted, and one arc angle serves as
    // both ends of its range. The last row relies on no solution having been found so far.
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
    run("ldna method default");
    run("ldna join line");
}

TEST_F(Dna, SearchThatCannotSucceedReportsAndEmptiesTheArrays) {
    // arcs shorter than the chords between their ends fail every attempt
    run("ldna length 0.1");
    const std::string out = run("ldna 5");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the text after the bracket is left unchecked.
    EXPECT_EQ(out.rfind("trial limit = 5, time limit = 3225098419.20s (", 0), 0u) << out;
    EXPECT_NE(out.find("Search failed after 5 trials.\n"), std::string::npos) << out;
    EXPECT_EQ(number_of_beads, 0);
    EXPECT_EQ(dna_solution_found, 0);
}

TEST_F(Dna, SolutionIsWrittenReadBackAndStoredInBothSizes) {
    solve();
    EXPECT_EQ(dna_solution_found, 1);
    EXPECT_EQ(dna_loop_type, dna_direct);
    EXPECT_EQ(number_of_components, 2);
    EXPECT_EQ(run("ldna write t"), "link saved to `tI.k'\nlink saved to `tD.k'\n"
                                   "Data written to files `t.txt', `tI.k', and `tD.k'.\n");
    EXPECT_EQ(bytes_of("t.txt").rfind("Point locations (on unit sphere)\nt0 = 0.000000 0.000000 1.000000\n", 0), 0u);
    const std::string s = dnal_of("tI.k");
    ASSERT_EQ(s.size(), 8u + 108u);
    // The explicit count of 12 is needed because the literal holds zero bytes, at which a plain
    // conversion would stop. The bytes are the tag, the length 0x6c = 108, and the loop type,
    // which is 2 in the tI file and 1 in the tD file.
    EXPECT_EQ(s.substr(0, 12), std::string("DNAL\0\0\0\x6c\0\0\0\x02", 12));
    EXPECT_EQ(dnal_of("tD.k").substr(8, 4), std::string("\0\0\0\x01", 4));
    run("ldna svlevel 1");
    run("save s1.k");
    // Save level 1 makes the payload 0x80 = 128 bytes, 20 more than at level 0. The level goes
    // back to 0 below, so that the later saves can match the 108-byte section kept in s.
    EXPECT_EQ(dnal_of("s1.k").substr(4, 4), std::string("\0\0\0\x80", 4));
    EXPECT_EQ(dnal_of("s1.k").size(), 8u + 128u);
    run("ldna svlevel 0");

    // the pair comes back with its types and its end geometry
    double t0[3], dir_w[3];
    // The geometry is copied before the reset, and one direction is then zeroed by hand, so the
    // comparison after reading cannot pass on values left over from the search.
    copy_vector(t0, dna_t0);
    copy_vector(dir_w, dna_dir_w);
    reset_dna_loop();
    set_vector(dna_dir_w, 0, 0, 0);
    run("delete all");
    run("ldna read t");
    EXPECT_EQ(dna_solution_found, 1);
    EXPECT_EQ(dna_loop_type, dna_direct);
    EXPECT_EQ(number_of_components, 2);
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(dna_t0[k], t0[k], 1e-6);
        EXPECT_NEAR(dna_dir_w[k], dir_w[k], 1e-6);
    }
    // a file once read and saved stays the same through another load and save
    run("load tI.k");
    EXPECT_EQ(dna_loop_type, dna_inverse);
    run("save r1.k");
    run("load r1.k");
    run("save r2.k");
    // Only the DNAL section is compared with the first file, while the two later saves must agree
    // in every byte.
    EXPECT_EQ(dnal_of("r1.k"), s);
    EXPECT_EQ(bytes_of("r1.k"), bytes_of("r2.k"));
}

TEST_F(Dna, ReaderStepsOverSectionsItCannotUse) {
    // payload lengths: negative, unknown, and the short form without a loop type
    const struct {
        int32_t length;
        int loop_type;
    } cases[] = {{-4, 0}, {12, 0}, {104, 0}};
    for (const auto& c : cases) {
        FILE* f = tmpfile();
        ASSERT_TRUE(f);
        const int32_t L = c.length;
        write_int(&L, f);
        // A negative length is followed by no payload at all; the other cases get exactly as many
        // zero bytes as they declare.
        for (int i = 0; i < (c.length > 0 ? c.length : 0); i++) fputc(0, f);
        // The Z marks the first byte after the section. Reading it next proves that the reader
        // consumed the length and the payload and nothing more, which whatever follows in a file
        // depends on.
        fputc('Z', f);
        rewind(f);
        // The value 5 is planted so that a result of 0 shows the reader cleared the loop type,
        // even when it could not use the section.
        dna_loop_type = 5;
        testing::internal::CaptureStdout();
        EXPECT_EQ(handle_DNAL_section(f), 1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(dna_loop_type, c.loop_type) << c.length;
        EXPECT_EQ(fgetc(f), 'Z') << c.length;
        fclose(f);
    }
}

TEST_F(Dna, ArcsMeetTheirLengthOrFail) {
    const double p0[3] = {1, 0, 0}, p1[3] = {0, 1, 0}, d0[3] = {1, 0, 0}, d1[3] = {0, 1, 0};
    // Twelve edges need thirteen beads, both ends included. The end points are sqrt(2), about
    // 1.414, apart on the unit sphere, so a length of 3.0 can be met while 1.0, tried below,
    // cannot.
    ASSERT_EQ(dna_create_arc(p0, d0, p1, d1, 12, 3.0), 1);
    ASSERT_EQ(number_of_components, 1);
    EXPECT_EQ(number_of_beads, 13);
    fix_next_prev_numbering();
    // Lengths are asked for in sphere radii, so the measured one is divided by the radius; the
    // tolerance is 0.2 percent, or 0.006 here.
    EXPECT_NEAR(dna_component_length(0) / utility_sphere_radius, 3.0, 0.002 * 3.0);
    double w0[3], w1[3];
    dna_world(w0, p0);
    dna_world(w1, p1);
    EXPECT_NEAR(length_segment(location[0], w0), 0, 1e-9);
    EXPECT_NEAR(length_segment(location[12], w1), 0, 1e-9);
    // a length below the chord
    EXPECT_EQ(dna_create_arc(p0, d0, p1, d1, 12, 1.0), 0);
    // The count is still 13, so the failed call left no beads behind.
    EXPECT_EQ(number_of_beads, 13);
}

TEST_F(Dna, MassesFixTheEndsOfEveryComponent) {
    knot_fixture::make_knot({{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false},
                             {{{0, 1, 0}, {1, 1, 0}, {2, 1, 0}}, false}});
    run("ldna mass 0.5");
    // End beads get 0, their neighbours the given 0.5, and beads further in 1. Bead 6 lies next to
    // both ends of the three-bead component and still gets 0.5, so the factor is not applied
    // twice.
    const double want[8] = {0, 0.5, 1, 0.5, 0, 0, 0.5, 0};
    for (int b = 0; b < 8; b++) EXPECT_DOUBLE_EQ(mass[b], want[b]) << b;
}

TEST_F(Dna, HeightGridRowsThatRunShortComplainAndKeepThePoints) {
    {
        std::ofstream out("g.afm");
        for (int i = 0; i < 10; i++) out << i * 3 << " ";
    }
    const std::string out = run("load g.afm");
    EXPECT_EQ(out.rfind("Reading AFM data 256 x 256 points (65536 points total).\n", 0), 0u);
    size_t complaints = 0;
    for (size_t at = 0; (at = out.find(" *** End of data unexpected, only read 10 points.\n", at)) != std::string::npos;
         at++)
        complaints++;
    // Ten numbers run out within the first row, so all 256 rows complain. Each repeats the total
    // of 10 because later rows add nothing.
    EXPECT_EQ(complaints, 256u);
    EXPECT_NE(out.find("Read 10 points from file `g.afm'.\n"), std::string::npos);
    EXPECT_EQ(number_of_beads, 10);
    EXPECT_EQ(number_of_components, 1);
    EXPECT_EQ(links[0].closed, 0);
    // The tenth point is nine steps of 0.1 along the first row. The grid starts at -12.8, half of
    // 256 times 0.1, and the height is the tenth number written, 9 * 3 = 27.
    EXPECT_DOUBLE_EQ(location[9][0], -12.8 + 0.9);
    EXPECT_DOUBLE_EQ(location[9][1], -12.8);
    EXPECT_DOUBLE_EQ(location[9][2], 27);
}

}  // namespace
