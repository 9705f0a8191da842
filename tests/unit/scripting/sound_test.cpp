// The knot as sound: samples held at the 16-bit limits, the mono file's samples following the knot's y,
// and the per-cycle command's period.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/run_flags.h"
#include "scripting/sound.h"
#include "support/knot_fixture.h"

namespace {

struct SoundFile : knot_fixture::CommandsTest {
    std::filesystem::path folder;
    void SetUp() override {
        CommandsTest::SetUp();
        char pattern[] = "/tmp/nodarium-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        sound_format = 8;
        sound_cycle_command.clear();
        sound_cycle_period = 1;
        sound_base_frequency = 261.63;
        saved_graphics = doing_graphics;
        doing_graphics = 0;  // the channels are the knot's own coordinates
    }
    int saved_graphics = 1;
    void TearDown() override {
        doing_graphics = saved_graphics;
        std::filesystem::remove_all(folder);
        sound_format = 3;
        sound_cycle_command.clear();
        sound_cycle_period = 1;
    }
    std::vector<unsigned char> bytes(const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST(SoundSample, HeldAtTheLimitsBeyondOneAndUnchangedWithin) {
    struct Case {
        double value;
        int sample;
    } cases[] = {{0.0, 0}, {0.5, 16383}, {-0.5, -16383}, {1.0, 32766}, {-1.0, -32766},
                 {1.2, 32767}, {-1.2, -32767}, {3.0, 32767}};
    for (const Case& c : cases) EXPECT_EQ(sound_short_sample(c.value), c.sample) << c.value;
}

TEST_F(SoundFile, MonoSamplesFollowTheKnotAndSaturate) {
    // y stays at 12, falls to -12, stays, rises again over one cycle: a tenth of 12 lies beyond ±1
    knot_fixture::make_knot({{{{0, 12, 0}, {1, 12, 0}, {1, -12, 0}, {0, -12, 0}}, true}});
    const std::string name = (folder / "m").string();
    testing::internal::CaptureStdout();
    write_sound_file(name.c_str(), 2 * 169 / 44100.0);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("2 cycles"), std::string::npos) << said;
    const std::vector<unsigned char> b = bytes("m.wav");
    ASSERT_EQ(b.size(), 44u + 2 * 2 * 169);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(b[40] | (b[41] << 8), 2 * 2 * 169);  // the data size
    auto sample = [&](size_t k) { return static_cast<int16_t>(b[44 + 2 * k] | (b[45 + 2 * k] << 8)); };
    EXPECT_EQ(sample(0), 32767);     // y = 12: held, not wrapped to the opposite sign
    EXPECT_EQ(sample(100), -32767);  // between beads 2 and 3 at y = -12
    EXPECT_EQ(sample(169), 32767);   // the second cycle starts over
    EXPECT_NEAR(sample(63), 0, 1200);  // half way down, y near 0
}

TEST_F(SoundFile, CycleCommandRunsAfterEveryPeriodthCycle) {
    knot_fixture::make_knot({knot_fixture::circle(12)});
    sound_cycle_command = "echo tick";
    sound_cycle_period = 3;
    const std::string name = (folder / "p").string();
    testing::internal::CaptureStdout();
    write_sound_file(name.c_str(), 8 * 169 / 44100.0);  // 8 cycles: after cycles 2 and 5 only
    const std::string said = testing::internal::GetCapturedStdout();
    size_t ticks = 0;
    for (size_t at = said.find("tick"); at != std::string::npos; at = said.find("tick", at + 1)) ticks++;
    EXPECT_EQ(ticks, 2u) << said;
}

}  // namespace
