// The stereo camera from the window size: the window in scene units, its corners, near and far; the
// half width of split-screen stereo; the eyes' frusta mirror each other; the mask words.
#include <gtest/gtest.h>

#include "scene/stereo.h"

TEST(StereoCamera, A920By690WindowAtTheDefaultSettings) {
    drawing_in_sstereo = 0;
    reset_stereo_camera(920, 690);
    EXPECT_NEAR(camera.upper_right[0] - camera.lower_left[0], 10.3147, 1e-4);
    EXPECT_NEAR(camera.upper_right[1] - camera.lower_left[1], 7.7360, 1e-4);
    EXPECT_NEAR(camera.lower_left[2], -27.6142, 1e-4);
    EXPECT_NEAR(camera.upper_right[2], -27.6142, 1e-4);
    EXPECT_NEAR(camera.near_distance, 5.52284, 1e-5);
    EXPECT_EQ(camera.far_distance, 1022.0);
    EXPECT_NEAR(camera.position[2], 27.6142, 1e-4);
    EXPECT_NEAR(camera.separation, 3 * stereo_units_per_cm, 1e-12);
    drawing_in_sstereo = 1;
    reset_stereo_camera(920, 690);
    EXPECT_NEAR(camera.upper_right[0] - camera.lower_left[0], 10.3147 / 2, 1e-4);
    drawing_in_sstereo = 0;
    reset_stereo_camera(800, 800);
}

TEST(StereoCamera, TheEyesFrustaMirrorEachOther) {
    reset_stereo_camera(800, 800);
    double left[6], right[6], el[3], er[3];
    stereo_eye_frustum(0, left, el);
    stereo_eye_frustum(1, right, er);
    // each eye looks through the same window from half the separation to its side
    EXPECT_NEAR(el[0], -camera.separation / 2, 1e-12);
    EXPECT_NEAR(er[0], camera.separation / 2, 1e-12);
    EXPECT_NEAR(left[0], -right[1], 1e-12);
    EXPECT_NEAR(left[1], -right[0], 1e-12);
    EXPECT_LT(left[0], 0);
    EXPECT_GT(left[1], 0);
    EXPECT_NEAR(left[2], -left[3], 1e-12);
    EXPECT_EQ(left[4], camera.near_distance);
}

TEST(Anaglyph, MaskWordsGiveEachEyeItsChannels) {
    const struct {
        const char* word;
        bool left[3], right[3];
    } cases[] = {{"r.gb", {true, false, false}, {false, true, true}},
                 {"g.r", {false, true, false}, {true, false, false}},
                 {"RB.x.G", {true, false, true}, {false, true, false}}};
    for (const auto& c : cases) {
        set_anaglyph_masks(c.word);
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(anaglyph_mask[0][k], c.left[k]) << c.word;
            EXPECT_EQ(anaglyph_mask[1][k], c.right[k]) << c.word;
        }
    }
    set_anaglyph_masks("r.gb");
}
