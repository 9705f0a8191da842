// Knot sequences: which format a file's first bytes name, and the short-path reader's two open
// components.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lattice/sequence.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"

namespace {

TEST(Sequences, FormatOfTheFirstBytes) {
    const struct {
        std::string head;
        SequenceFormat format;
    } cases[] = {
        {"CUBE 0 0 0 1 0 0 1 1 0", SequenceFormat::binary},  // text that begins like a record is a record
        {"Nodarium 1.0\n", SequenceFormat::native},
        {"4\n0.0 0.0 0.0", SequenceFormat::three_d},
        {"Yrda walks\n", SequenceFormat::yrda},
        {"N:E:S:W\n", SequenceFormat::short_path},
        {"NNNNEEEEUUUUDD:SS:W:E\n", SequenceFormat::short_path},
        {"4 0 0 0 1 0 0 1 1 0 0 1 0\n", SequenceFormat::text_lattice},
    };
    for (const auto& c : cases) EXPECT_EQ(sequence_format_of(c.head.data(), c.head.size()), c.format) << c.head;
}

TEST(Sequences, ShortPathGivesTwoOpenComponents) {
    knot_fixture::make_knot({}, 200);
    FILE* f = tmpfile();
    fputs("N:E:S:W\nNN:E:S\n", f);
    rewind(f);
    sequence_fp = f;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(sequence_next_short_path());
    ASSERT_EQ(number_of_components, 2);
    EXPECT_EQ(links[0].closed, 0);
    EXPECT_EQ(links[1].closed, 0);
    knot_fixture::expect_near(knot_fixture::beads(),
                              {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, -1, 0}, {1, 0, 0}, {0, 0, 0}});
    // three segments are refused, and the knot read before stays
    sequence_ended = 0;
    EXPECT_FALSE(sequence_next_short_path());
    EXPECT_EQ(sequence_ended, 1);
    EXPECT_EQ(number_of_beads, 6);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("short path line needs four segments"), std::string::npos);
    fclose(f);
    // a line of more than 55 beads in all is refused, not read past
    f = tmpfile();
    fputs((std::string(60, 'U') + ":E:S:W\n").c_str(), f);
    rewind(f);
    sequence_fp = f;
    sequence_ended = 0;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(sequence_next_short_path());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("short path line gives more than 55 beads"),
              std::string::npos);
    EXPECT_EQ(sequence_ended, 1);
    EXPECT_EQ(number_of_beads, 6);
    fclose(f);
    sequence_fp = nullptr;
}

}  // namespace
