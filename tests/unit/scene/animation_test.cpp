// The sweep's values: linear from start to stop, logarithmic between magnitudes with the sign of a
// negative pair put back.
#include <gtest/gtest.h>

#include "scene/animation.h"

TEST(Animation, SweepValuesLinearAndLogarithmic) {
    const double log_steps[5] = {-1, -3.16228, -10, -31.6228, -100};
    for (int i = 0; i < 5; i++) EXPECT_NEAR(animate_value(true, -1, -100, i / 4.0), log_steps[i], 1e-4) << i;
    EXPECT_NEAR(animate_value(true, 2, 8, 0.5), 4, 1e-12);
    EXPECT_DOUBLE_EQ(animate_value(false, 0.5, 2, 1.0 / 3), 1.0);
    EXPECT_DOUBLE_EQ(animate_value(false, 0.5, 2, 1), 2);
}
