// Base-pair triads and sequences: a word laid cyclically over the beads, frames set, transported and
// twisted, the TRIA and ATGC sections with their refused lengths, and the argument vector that sings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "command/workbench/triad_commands.h"
#include "foundation/binary_fields.h"
#include "foundation/files.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "workbench/dna.h"
#include "workbench/worm.h"

namespace {

using knot_fixture::run;
namespace fs = std::filesystem;

// Binary mode and stream iterators keep every byte, including the zeros that fill the section
// lengths and numbers.
std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// a closed regular polygon of n beads
void ring(int n) {
    knot_fixture::Part p;
    // The beads go round a circle of radius 1 while each lies 0.1 above the one before. The curve
    // is therefore not flat, and its closing edge drops by 0.1 x (n - 1).
    for (int k = 0; k < n; k++) p.beads.push_back({cos(2 * M_PI * k / n), sin(2 * M_PI * k / n), 0.1 * k});
    knot_fixture::make_knot({p}, 400);
}

class Triads : public knot_fixture::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        dir_ = fs::temp_directory_path() / ("triads-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        old_ = fs::current_path();
        fs::current_path(dir_);
        // The save and load commands use these path lists. An entry is pushed only if a list is
        // empty, so repeated set-ups do not pile them up, and `.' follows the working folder
        // chosen above.
        if (!first_write_path_entry) push_path_entry(first_write_path_entry, ".");
        if (!first_path_entry) push_path_entry(first_path_entry, ".");
        // Triads and sequences are shared by the whole process, so they are cleared before and
        // after each test.
        clear_triads_and_sequences();
    }
    void TearDown() override {
        clear_triads_and_sequences();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path dir_, old_;
};

TEST_F(Triads, SequenceWorldAndSectionsRoundTrip) {
    ring(10);
    // The word starts again when it runs out: ten beads take `ATG' three times and then one more
    // A.
    EXPECT_EQ(run("bptriad sequence atg"), "#0: ATGATGATGA\n");
    run("bptriad world");
    run("save t.k");
    const std::string b = bytes_of("t.k");
    const size_t at = b.find("TRIA");
    ASSERT_NE(at, std::string::npos);
    // The length follows the tag with its highest byte first: 0xf0 is 240, ten triads of 24 bytes.
    // The explicit 8 is needed because a plain literal would end at its first zero byte.
    EXPECT_EQ(b.substr(at, 8), std::string("TRIA\0\0\0\xf0", 8));
    // A triad is stored as six four-byte floats, 3f 80 00 00 being 1.0. They give u = (1, 0, 0)
    // and v = (0, 1, 0); w is not stored.
    const std::string one_triad("\x3f\x80\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x3f\x80\0\0\0\0\0\0", 24);
    for (int k = 0; k < 10; k++) EXPECT_EQ(b.substr(at + 8 + 24 * k, 24), one_triad) << k;
    // The literal is split after \x0a because the A that follows would otherwise be read as
    // another hexadecimal digit.
    EXPECT_EQ(b.substr(at + 8 + 240, 18), std::string("ATGC\0\0\0\x0a" "ATGATGATGA", 18));
    run("load t.k");
    EXPECT_EQ(triad_kounter, 10);
    EXPECT_STREQ(atgc_sequence(0), "ATGATGATGA");
    run("save u.k");
    // Saving again after the load must give the same bytes, which shows that neither section lost
    // or changed anything on the way.
    EXPECT_EQ(bytes_of("u.k"), b);
    // singing: the letters as one blank-joined argument, the voice mapped to the default one
    EXPECT_EQ(bptriad_sing_arguments(0),
              (std::vector<std::string>{"espeak-ng", "-v", "default", "A T G A T G A T G A"}));
    // The knot has a single component, so index 1 has no sequence and gives no arguments.
    EXPECT_TRUE(bptriad_sing_arguments(1).empty());
}

TEST_F(Triads, WordsAndComplaints) {
    ring(4);
    // The rows run in order on one knot of four beads, so 4 is the first index refused. Setting
    // (2, 0, 0) and (1, 1, 0) scales the first to u = (1, 0, 0), takes the part along u from the
    // second to leave v = (0, 1, 0), and gives w = (0, 0, 1), as the next row shows.
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"bptriad sequence", " *** specify a word\n"},
        {"bptriad sequence axg", " *** `axg' is not a word of A, T, G and C\n"},
        {"bptriad sequence GC", "#0: GCGC\n"},
        {"bptriad set 0", "u = (1.000000, 0.000000, 0.000000), v = (0.000000, 1.000000, 0.000000), w = (0.000000, "
                          "0.000000, 1.000000)\n"},
        {"bptriad set 4", " *** absurd value of 4 for index\n"},
        {"bptriad set 1 1 0 0 2 0 0", " *** vectors are either (anti-)parallel or one is null!\n"},
        {"bptriad set 1 1 2", " *** usage: bptriad set INDEX x1 y1 z1 x2 y2 z2\n"},
        {"bptriad set 1 2 0 0 1 1 0", ""},
        {"bptriad set 1", "u = (1.000000, 0.000000, 0.000000), v = (0.000000, 1.000000, 0.000000), w = (0.000000, "
                          "0.000000, 1.000000)\n"},
        {"bptriad voice 9", "voice set to Bells\n"},
        {"bptriad frob", " *** unknown option `frob'\n"},
    };
    // The beads need their frames before the rows that print or set them.
    run("bptriad world");
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
}

TEST_F(Triads, TransportedFramesFollowTheCurveAndTwistAccumulates) {
    ring(12);
    run("bptriad standard");
    // The loop stops at bead 10 because it reads location[b + 1]; the edge from the last bead back
    // to the first is not looked at.
    for (int b = 0; b < 11; b++) {
        const BpTriad& t = bp_triad_at(b);
        double d[3];
        sub_vector(d, location[b + 1], location[b]);
        normalize_vector(d, d);
        // Both vectors have length 1, so a product of 1 means that w points along the edge leaving
        // the bead.
        EXPECT_NEAR(dot(t.w, d), 1.0, 1e-9) << b;
        EXPECT_TRUE(is_orthonormal_triad(t.u, t.v, t.w)) << b;
    }
    // Twisting changes the stored frames, so the untwisted u vectors are copied out first for
    // comparison.
    double plain[12][3];
    for (int b = 0; b < 12; b++) copy_vector(plain[b], bp_triad_at(b).u);
    run("bptriad twist 36");
    // the first frame is not turned; the second by 36 degrees against its transported frame
    EXPECT_NEAR(dot(bp_triad_at(0).u, plain[0]), 1.0, 1e-9);
    // Both u vectors are at right angles to the same w, so their product is the cosine of the
    // turn, about 0.809.
    EXPECT_NEAR(dot(bp_triad_at(1).u, plain[1]), cos(36 * M_PI / 180), 1e-6);
}

// The lengths fail in different ways: negative, not a multiple of 24, or far too long. 2400 bytes
// would be 100 triads, where the knot has five beads and only 48 bytes follow.
TEST_F(Triads, SectionsWithBadLengthsChangeNothing) {
    ring(5);
    const struct {
        int (*reader)(FILE*);
        int32_t length;
        const char* reply;
    } cases[] = {
        {handle_TRIA_section_ND, -24, " *** bad TRIA section\n"},
        {handle_TRIA_section_ND, 25, " *** bad TRIA section\n"},
        {handle_TRIA_section_ND, 2400, " *** bad TRIA section\n"},
        {handle_ATGC_section_ND, -1, " *** bad ATGC section\n"},
        {handle_ATGC_section_ND, 500, " *** bad ATGC section\n"},
    };
    for (const auto& c : cases) {
        FILE* f = tmpfile();
        ASSERT_TRUE(f);
        // The readers start at the length, after the tag, so no tag is written. The rewind below
        // brings them back to it.
        write_int(&c.length, f);
        for (int i = 0; i < 48; i++) fputc('A', f);
        rewind(f);
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.reader(f), 0) << c.length;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.reply) << c.length;
        // A refused section must leave both counters at 0, so nothing of it has been taken over.
        EXPECT_EQ(triad_kounter, 0);
        EXPECT_EQ(atgc_kounter, 0);
        fclose(f);
    }
}

}  // namespace
