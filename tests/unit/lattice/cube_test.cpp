// CUBE records: the square's bytes, whole code bytes without padding, a bad padding bit,
// rounding of near-unit steps and the refusal of a step that rounds to nothing; the NEWSUD letters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lattice/cube.h"
#include "lattice/clk_model.h"
#include "support/knot_fixture.h"
#include "unit/lattice/lattice_support.h"

using namespace knot_fixture;

namespace {

std::string written(FILE* f) {
    std::string s;
    rewind(f);
    for (int c; (c = getc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}

// reads the CUBE record in bytes (tag included) into a fresh component after the existing beads
bool read_back(const std::string& bytes) {
    FILE* f = tmpfile();
    fwrite(bytes.data() + 4, 1, bytes.size() - 4, f);
    rewind(f);
    FilamentC& l = links[number_of_components++];
    l.first = number_of_beads;
    l.last = -1;
    const bool ok = handle_CUBE_section(f);
    fclose(f);
    return ok;
}

TEST(Cube, TheSquareRoundTrips) {
    make_knot({square()});
    FILE* f = tmpfile();
    ASSERT_TRUE(save_component_CUBE(f, 0));
    const std::string b = written(f);
    fclose(f);
    EXPECT_EQ(b, std::string("CUBE\0\0\0\x12\0\0\0\x04", 12) + std::string(12, '\0') + "\x81\xF6");
    make_knot({});
    ASSERT_TRUE(read_back(b));
    expect_near(beads(), square().beads);
    expect_sound_links();
}

TEST(Cube, CodeBytesAndPadding) {
    // eight steps fill three bytes exactly: length 19, no padding
    make_knot({{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}}, true}});
    FILE* f = tmpfile();
    ASSERT_TRUE(save_component_CUBE(f, 0));
    std::string b = written(f);
    fclose(f);
    EXPECT_EQ(b.size(), 4u + 4 + 16 + 3);
    EXPECT_EQ(b.substr(4, 4), std::string("\0\0\0\x13", 4));
    make_knot({});
    EXPECT_TRUE(read_back(b));
    EXPECT_EQ(number_of_beads, 8);

    // a padding bit of 0 is refused
    make_knot({});
    std::string bad = std::string("CUBE\0\0\0\x12\0\0\0\x04", 12) + std::string(12, '\0') + "\x81\x76";
    EXPECT_FALSE(read_back(bad));
    EXPECT_EQ(number_of_beads, 0);
}

TEST(Cube, StepsAreRoundedAndAZeroStepStopsTheWriter) {
    make_knot({{{{0, 0, 0}, {0.6, 0, 0}, {0.6, 1, 0}, {0, 1, 0}}, true}});
    FILE* f = tmpfile();
    EXPECT_TRUE(save_component_CUBE(f, 0));
    EXPECT_EQ(written(f).substr(24), "\x81\xF6");
    fclose(f);
    make_knot({{{{0, 0, 0}, {0.4, 0.4, 0}, {1, 0, 0}}, true}});
    f = tmpfile();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_component_CUBE(f, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "bad increment (42) (0 0 0)\n");
    fclose(f);
}

TEST(Cube, NewsudLetters) {
    const int steps[6][3] = {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::string letters;
    for (const auto& s : steps) {
        char c = 0;
        EXPECT_TRUE(get_newsud_dir(&c, s));
        letters += c;
    }
    EXPECT_EQ(letters, "NEWSUD");
    const int two[3] = {2, 0, 0}, diagonal[3] = {1, 1, 0};
    char c = 'x';
    EXPECT_FALSE(get_newsud_dir(&c, two));
    EXPECT_FALSE(get_newsud_dir(&c, diagonal));
}

// the engine's knot as records: one per component, from each first edge in knot coordinates; read back
// point by point; a wrong tag and a record too long for the room are refused
TEST(Cube, LatticeKnotRecords) {
    lattice_support::Knot k(std::string(lattice_support::square_file) + "-\n0 0 5\n1 0 5\n1 1 5\n0 1 5\n");
    FILE* f = tmpfile();
    ASSERT_TRUE(output_CUBE(f, k.clk));
    const std::string b = written(f);
    const std::string square_record =
        std::string("CUBE\0\0\0\x12\0\0\0\x04", 12) + std::string(12, '\0') + "\x81\xF6";
    ASSERT_EQ(b.size(), 2 * square_record.size());
    EXPECT_EQ(b.substr(0, 26), square_record);
    EXPECT_EQ(b.substr(26 + 20, 4), std::string("\0\0\0\x05", 4));  // the second starts at z = 5
    rewind(f);
    double points[8][3];
    int n = 0;
    ASSERT_TRUE(input_CUBE(&n, f, points, 8));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(points[2][0], 1);
    EXPECT_EQ(points[2][1], 1);
    ASSERT_TRUE(input_CUBE(&n, f, points, 8));
    EXPECT_EQ(points[3][2], 5);
    EXPECT_FALSE(input_CUBE(&n, f, points, 8));  // the end of the data
    rewind(f);
    EXPECT_FALSE(input_CUBE(&n, f, points, 3));
    fclose(f);
    f = tmpfile();
    fputs("CUBA", f);
    rewind(f);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(input_CUBE(&n, f, points, 8));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "bad tag >CUBA<\n");
    fclose(f);
}

// codes run on across byte boundaries low bit first; steps that are not unit steps write nothing
TEST(Cube, BitStream) {
    FILE* f = tmpfile();
    BitFile bf;
    init_increment(bf, f);
    const int codes[] = {5, 0, 3, 1, 4, 2, 5, 5, 1};
    for (int c : codes) write_increment(c, bf);
    // (2, -1, 0) has the key of a step east, 44: the unit test comes first
    const int twice[3] = {2, -1, 0};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(write_increment(twice, bf));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "bad increment (44) (2 -1 0)\n");
    while (bf.count != 0) write_bit(1, bf);
    rewind(f);
    init_increment(bf, f);
    for (int c : codes) EXPECT_EQ(read_increment(bf), c);
    int step[3];
    EXPECT_FALSE(read_increment(step, bf));  // the padding reads as code 7
    fclose(f);
}

}  // namespace
