// The proximity map's cells: coloured once per refresh or change of the colouring, symmetric about the
// diagonal, and drawn as quads and their mirrors where no texture can hold them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/graphics.h"
#include "invariants/proximity_map.h"
#include "render/proximity_map_view.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// This stands in for the graphics side: it counts uploads and drawings, and with textures set to
// false it plays a renderer that cannot hold the image.
struct CellRecorder : GraphicsServices {
    bool textures = true;
    int uploads = 0, image_draws = 0;
    std::vector<unsigned char> image;
    std::vector<int> quad_counts;
    unsigned load_cell_image(unsigned, const unsigned char* rgb, int n) override {
        uploads++;
        // The pixels are copied, three bytes a cell for n * n cells, so the test can read them
        // after the call without relying on the caller's buffer.
        image.assign(rgb, rgb + 3 * n * n);
        // Id 7 is an arbitrary nonzero handle, and draw_cell_image counts only drawings that pass
        // it back. Returning 0 reports that there is no texture.
        return textures ? 7 : 0;
    }
    void draw_cell_image(unsigned id, int) override { image_draws += id == 7; }
    void draw_coloured_quads(const float*, const unsigned char*, int count) override { quad_counts.push_back(count); }
};

class ProximityMapView : public testing::Test {
protected:
    void SetUp() override {
        install_graphics(&recorder);
        map_mode = 2;
        map_select_heatmap(0);
        make_example(ExampleKnot::trefoil, 12);
        map_refresh();
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies with it, so it must be uninstalled
        // first.
        install_graphics(nullptr);
        map_mode = 1;
        map_select_heatmap(0);
    }
    CellRecorder recorder;
};

TEST_F(ProximityMapView, CellsAreColouredOncePerRefreshOrColouring) {
    // The rebuild counter runs on across tests, so the checks compare with its value at the start.
    const unsigned before = map_cell_rebuilds();
    draw_proximity_map_cells();
    draw_proximity_map_cells();
    EXPECT_EQ(map_cell_rebuilds(), before + 1) << "two drawings of one refresh colour once";
    EXPECT_EQ(recorder.uploads, 1);
    EXPECT_EQ(recorder.image_draws, 2);
    ASSERT_EQ(recorder.image.size(), 12u * 12 * 3);
    int wrong = 0;
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 12; j++) {
            double r, g, b;
            // The distances are stored for one half of the map only, so the smaller index goes
            // first; cells (i, j) and (j, i) read the same entry.
            map_distance_to_colour(r, g, b, pmap_distance[pmap_index(12, std::min(i, j), std::max(i, j))]);
            // The image is laid out row by row: i = 1, j = 2 starts at byte 3 * (2 * 12 + 1) = 75.
            const unsigned char* cell = &recorder.image[3 * (j * 12 + i)];
            if (cell[0] != std::lround(r * 255) || cell[1] != std::lround(g * 255) || cell[2] != std::lround(b * 255))
                wrong++;
        }
    EXPECT_EQ(wrong, 0) << "every cell and its mirror in the colour of the pair's distance";

    map_select_heatmap(1);
    draw_proximity_map_cells();
    EXPECT_EQ(map_cell_rebuilds(), before + 2) << "another ramp colours again";
    map_clip_distance = 10;
    draw_proximity_map_cells();
    // The slider is put back after the drawing, so this change and the refresh below are both
    // pending at the next drawing, and together they cost one rebuild.
    map_clip_distance = 20;
    EXPECT_EQ(map_cell_rebuilds(), before + 3) << "so does a slider of the colouring";
    map_refresh();
    draw_proximity_map_cells();
    EXPECT_EQ(map_cell_rebuilds(), before + 4) << "and a refresh";
    EXPECT_EQ(recorder.uploads, 4);
}

TEST_F(ProximityMapView, WithoutATextureThePackedHalfIsDrawnTwice) {
    recorder.textures = false;
    map_refresh();
    draw_proximity_map_cells();
    // The packed half includes the diagonal: 12 * 13 / 2 = 78.
    EXPECT_EQ(recorder.quad_counts, (std::vector<int>{78, 78})) << "12 rows hold 78 cells, drawn and mirrored";
    EXPECT_EQ(recorder.image_draws, 0);
}

}  // namespace
