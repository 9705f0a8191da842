// The noise texture: the same bytes every time, each octave within its amplitude, zero at the
// lattice points, and noise periodic with the lattice frequency.
#include <gtest/gtest.h>

#include <cstring>

#include "scene/noise.h"

namespace {

TEST(Noise, TheTextureIsRepeatableBoundedAndStartsAtHalfAmplitude) {
    const auto a = make3DNoiseTexture();
    const auto b = make3DNoiseTexture();
    constexpr size_t bytes = static_cast<size_t>(noise_texture_size) * noise_texture_size * noise_texture_size * 4;
    EXPECT_EQ(memcmp(a.get(), b.get(), bytes), 0);
    const int limit[4] = {128, 64, 32, 16};
    int largest[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < bytes; i++) {
        const int channel = static_cast<int>(i % 4);
        ASSERT_LE(a[i], limit[channel]) << "texel " << i / 4 << " channel " << channel;
        if (a[i] > largest[channel]) largest[channel] = a[i];
    }
    // the octaves do vary (a flat texture would pass the bounds)
    for (int c = 0; c < 4; c++) EXPECT_GT(largest[c], limit[c] / 2 + limit[c] / 8) << c;
    EXPECT_EQ(a[0], 64);
    EXPECT_EQ(a[1], 32);
    EXPECT_EQ(a[2], 16);
    EXPECT_EQ(a[3], 8);
}

TEST(Noise, NoiseHasThePeriodOfItsFrequencyOnEveryAxis) {
    for (int B : {4, 32}) {
        SetNoiseFrequency(B);
        const double points[2][3] = {{0.3, 1.7, 2.2}, {-5.25, 0.5, 9.9}};
        for (const double* p : points) {
            const double v = noise3(p);
            for (int axis = 0; axis < 3; axis++) {
                double q[3] = {p[0], p[1], p[2]};
                q[axis] += B;
                EXPECT_NEAR(noise3(q), v, 1e-9) << "B " << B << " axis " << axis;
            }
            EXPECT_LT(v, 1.0);
            EXPECT_GT(v, -1.0);
        }
        const double lattice[3] = {1, 2, 3};
        EXPECT_NEAR(noise3(lattice), 0, 1e-12);
    }
    SetNoiseFrequency(32);
}

}  // namespace
