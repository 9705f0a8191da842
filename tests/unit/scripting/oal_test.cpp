// Sound sources: the WAV loader's refusals (each naming the file), the fade of a source's gain, and
// the bead a source rides on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scripting/sound.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"

namespace {

// a WAV file of the given format fields; fmt_extra bytes lengthen the fmt chunk; claimed is the data
// size written in the header (-1: the real one)
std::string wav(int format, int channels, int bits, int fmt_extra = 0, int samples = 8, int claimed = -1) {
    // Appends the low n bytes of v, lowest first, as RIFF stores its numbers: 22050 in four bytes
    // becomes 34, 86, 0, 0.
    auto le = [](std::string& s, uint32_t v, int n) {
        for (int k = 0; k < n; k++) s += static_cast<char>((v >> (8 * k)) & 255);
    };
    const int data = samples * channels * bits / 8;
    std::string s = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 4 for "WAVE", 8 + 16 for the fmt chunk and 8 for
    // the data header make 36, plus the extra bytes and the samples.
    le(s, static_cast<uint32_t>(36 + fmt_extra + data), 4);
    s += "WAVEfmt ";
    le(s, static_cast<uint32_t>(16 + fmt_extra), 4);
    le(s, static_cast<uint32_t>(format), 2);
    le(s, static_cast<uint32_t>(channels), 2);
    le(s, 22050, 4);
    le(s, static_cast<uint32_t>(22050 * channels * bits / 8), 4);
    le(s, static_cast<uint32_t>(channels * bits / 8), 2);
    le(s, static_cast<uint32_t>(bits), 2);
    // These bytes push the data tag away from its usual place right after the 16 bytes of format
    // fields.
    s += std::string(static_cast<size_t>(fmt_extra), '\0');
    s += "data";
    // Only the size in the header follows claimed; the bytes written below keep their real number,
    // so the two can disagree.
    le(s, static_cast<uint32_t>(claimed < 0 ? data : claimed), 4);
    s += std::string(static_cast<size_t>(data), '\1');
    return s;
}

struct WavFiles : testing::Test {
    std::filesystem::path folder;
    void SetUp() override {
        // mkdtemp writes the finished name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/nodarium-wav-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string write(const char* name, const std::string& bytes) {
        const std::filesystem::path p = folder / name;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
};

TEST_F(WavFiles, RefusalsNameTheFileAndLoadNothing) {
    // Each file departs from a loadable one in a single respect. The short one claims 1000 bytes
    // of samples but holds 8 * 2 = 16, and the last has only its first four letters changed.
    const struct {
        const char* name;
        std::string bytes;
        const char* complaint;
    } cases[] = {
        {"stereo.wav", wav(1, 2, 16), "is format 1, 2-channel 16-bit"},
        {"eight.wav", wav(1, 1, 8), "is format 1, 1-channel 8-bit"},
        {"float.wav", wav(3, 1, 16), "is format 3, 1-channel 16-bit"},
        {"fmt18.wav", wav(1, 1, 16, 2), "is missing data tag"},
        {"short.wav", wav(1, 1, 16, 0, 8, 1000), "holds 16 bytes of samples, not the 1000"},
        {"noriff.wav", "RIFX" + wav(1, 1, 16).substr(4), "is not a RIFF file"},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.name, c.bytes);
        ComplaintCollector complaints;
        std::vector<char> data;
        int rate = 0;
        EXPECT_FALSE(qtzLoadWAVFile(path.c_str(), &data, &rate)) << c.name;
        EXPECT_TRUE(data.empty()) << c.name;
        // An assertion that ends the test, because the lines below read the first complaint.
        ASSERT_EQ(complaints.seen().size(), 1u) << c.name;
        EXPECT_NE(complaints.seen()[0].find(path), std::string::npos) << complaints.seen()[0];
        EXPECT_NE(complaints.seen()[0].find(c.complaint), std::string::npos) << complaints.seen()[0];
    }
    // The unaltered file loads, which shows that the refusals above come from the changed fields:
    // 8 mono samples of 16 bits are 16 bytes.
    const std::string good = write("good.wav", wav(1, 1, 16));
    std::vector<char> data;
    int rate = 0;
    EXPECT_TRUE(qtzLoadWAVFile(good.c_str(), &data, &rate));
    EXPECT_EQ(data.size(), 16u);
    EXPECT_EQ(rate, 22050);
}

TEST(SourceGain, FadesInAfterTheDelay) {
    // turned on at t = 10 with a fade of 2 s after a delay of 1 s
    SoundSource s;
    s.target_gain = 0.8f;
    s.fade_start = 11;
    s.fade_end = 13;
    EXPECT_DOUBLE_EQ(source_gain_at(s, 10.0), 0.0);
    EXPECT_DOUBLE_EQ(source_gain_at(s, 11.0), 0.0);
    // Halfway through the ramp from 11 to 13, (12 - 11) / 2 * 0.8 = 0.4. The comparison allows a
    // small error because 0.8f is a float.
    EXPECT_NEAR(source_gain_at(s, 12.0), 0.4, 1e-6);
    EXPECT_NEAR(source_gain_at(s, 13.0), 0.8, 1e-6);
    EXPECT_NEAR(source_gain_at(s, 20.0), 0.8, 1e-6);
    // An end before the start means there is no ramp, and the start is then ignored too: time 10
    // is before 11 yet already gives the full gain.
    s.fade_end = s.fade_start - 108;  // no fade: the target at once
    EXPECT_NEAR(source_gain_at(s, 10.0), 0.8, 1e-6);
}

TEST(SourceBead, IndicesWrapOverBeadsAndComponents) {
    // The components hold beads 0 to 4 and 5 to 8, nine in all.
    knot_fixture::make_knot({knot_fixture::circle(5), knot_fixture::circle(4)});
    SoundSource s;
    s.kind = 1;
    // Kind 1 counts beads over the whole knot, so 12 wraps to 12 - 9 = 3.
    s.index = 12;
    EXPECT_EQ(source_bead(s), 3);
    // Kinds 3 and 2 take the index as a component, and 5 modulo 2 is 1. Kind 3 gives that
    // component's last bead, 8, and kind 2 its first, 5.
    s.kind = 3;
    s.index = 5;  // component 5 of two: component 1
    EXPECT_EQ(source_bead(s), 8);
    s.kind = 2;
    EXPECT_EQ(source_bead(s), 5);
}

}  // namespace
