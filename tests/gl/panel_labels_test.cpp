// The Dyna panel's check-box labels fit their rows: measured by the window system in each panel font at
// the narrowest panel width that font is chosen for, every label ends before the widget to its right
// (the force sliders), so no letter is drawn under a slider's frame (" ancauto" read "ancautc").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/run_flags.h"
#include "graphics/graphics_gl.h"
#include "graphics/window_records.h"
#include "panels/panel_definitions.h"
#include "panels/toolkit.h"

namespace {

GlutGraphics gl;

// a panel width and the font the panel picks for it
struct FontCase {
    const char* what;
    int width;
    BitmapFont font;
};
const FontCase font_cases[] = {
    {"the standard 344-pixel panel, Helvetica 10", 344, BitmapFont::helvetica_10},
    {"the narrowest panel in Helvetica 12", 387, BitmapFont::helvetica_12},
    {"the narrowest panel in Helvetica 18", 517, BitmapFont::helvetica_18},
};

int pixel_width(BitmapFont font, const std::string& text) {
    int w = 0;
    for (const char c : text) w += gl.bitmap_width(font, static_cast<unsigned char>(c));
    return w;
}

TEST(PanelLabels, DynaCheckBoxLabelsEndBeforeTheWidgetToTheirRight) {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    install_graphics(&gl);
    doing_graphics = 1;
    int argc = 1;
    char name[] = "panel_labels_test";
    char* argv[] = {name, nullptr};
    ASSERT_TRUE(gl.open_display(&argc, argv));
    window_info[1].xmax = 160;
    window_info[1].ymax = 160.0 * 663 / 344;
    add_dynamics_panel_objects();
    constexpr int dyna = 0x1000;
    int boxes = 0;
    for (const FontCase& c : font_cases) {
        EXPECT_EQ(control_panel_font_size(c.width), c.font == BitmapFont::helvetica_10   ? 10
                                                    : c.font == BitmapFont::helvetica_12 ? 12
                                                                                         : 18)
            << c.what;
        const double units_per_pixel = 160.0 / c.width;
        for (PanelObject* o = first_panel_object; o; o = o->next) {
            if (o->kind != panel_kind_radio || !(o->panel_mask & dyna)) continue;
            const auto* r = static_cast<RadioButtonObject*>(o->record);
            if (r->count != 1) continue;
            boxes++;
            // the text starts one row size right of the box's left edge
            const double text_x = r->x + r->height / r->count;
            const double text_end = text_x + pixel_width(c.font, r->items[0]) * units_per_pixel;
            for (PanelObject* n = first_panel_object; n; n = n->next) {
                if (n == o || !(n->panel_mask & dyna) || n->x1 < text_x) continue;
                if (n->y2 <= o->y1 || o->y2 <= n->y1) continue;
                EXPECT_LE(text_end, n->x1 + 1e-9)
                    << c.what << ": \"" << r->items[0] << "\" ends at " << text_end << ", under the widget at "
                    << n->x1;
            }
        }
    }
    EXPECT_GE(boxes, 3 * 10);
    install_graphics(nullptr);
}

}  // namespace
