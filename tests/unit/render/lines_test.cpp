// The knot drawn as lines: every component, a loop when closed and a strip when open, at the width
// of the line option scaled by the tiled-image factor and the view scale.
#include <gtest/gtest.h>

#include <vector>

#include "render/image_tiles.h"
#include "foundation/parameters.h"
#include "render/draw.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

namespace {

struct LineRecorder : RecordingGraphics {
    std::vector<double> widths;
    std::vector<int> kinds;
    std::vector<int> vertex_counts;
    void line_width(double w) override { widths.push_back(w); }
    void begin_primitive(int kind) override {
        kinds.push_back(kind);
        vertex_counts.push_back(0);
    }
    void vertex(const double*) override { vertex_counts.back()++; }
};

TEST(KnotAsLines, EachComponentIsOneLineAtTheScaledWidth) {
    WithRecordingGraphics with;
    LineRecorder g;
    install_graphics(&g);
    const double width = current_line_width, factor = imtile_expansion_factor, vscale = par_vscale;
    knot_fixture::make_knot({knot_fixture::square(1), knot_fixture::chain(5)});
    current_line_width = 3;
    imtile_expansion_factor = 2;
    par_vscale = 0.5;
    draw_knot_as_lines();
    current_line_width = width;
    imtile_expansion_factor = factor;
    par_vscale = vscale;
    install_graphics(&with.g);
    EXPECT_EQ(g.widths, std::vector<double>{3.0});
    EXPECT_EQ(g.kinds, (std::vector<int>{3, 2}));  // loop, strip
    EXPECT_EQ(g.vertex_counts, (std::vector<int>{4, 5}));
}

}  // namespace
