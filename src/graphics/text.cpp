// text.cpp — text through the graphics services.
#include "graphics/text.h"

#include "foundation/run_flags.h"

// Draws and measures strings by handing their bytes one at a time to the graphics services. A
// raster position must be set first; GL then advances it after each bitmap character. prop_font is
// shared state: the proportional functions read it, and PropFontScope replaces it for a while.
int prop_font_index = -1, use_glf_font = 0, fish_version = 0;
double glf_scale = 3.0;
BitmapFont prop_font = BitmapFont::helvetica_12;

// The old font is saved before the body overwrites it, so nested scopes unwind correctly in
// reverse order.
PropFontScope::PropFontScope(BitmapFont font) : saved_font_(prop_font) { prop_font = font; }
PropFontScope::~PropFontScope() { prop_font = saved_font_; }

void draw_bitmap_string(BitmapFont font, const char* s) {
    // The cast stops bytes above 127 from becoming negative where char is signed: 0xE9 arrives as
    // 233, not -23.
    for (const char* c = s; *c; c++) graphics().bitmap_character(font, static_cast<unsigned char>(*c));
}

void set_text_pos(double x, double y, double z) { graphics().raster_position(x, y, z); }

void draw_fw_text(double x, double y, double z, const char* s) { draw_prop_text2(BitmapFont::fixed_8x13, x, y, z, s); }

void (*marked_up_text_reader)(const char*, int, const double*) = nullptr;

void draw_marked_up_text(double x, double y, double z, const char* s) {
    if (!marked_up_text_reader) {
        draw_fw_text(x, y, z, s);
        return;
    }
    // The array lives only for this call, so a reader must not keep the pointer.
    const double at[3] = {x, y, z};
    marked_up_text_reader(s, 1, at);
}

void draw_prop_text(double x, double y, double z, const char* s) { draw_prop_text2(prop_font, x, y, z, s); }

void draw_prop_text2(BitmapFont font, double x, double y, double z, const char* s) {
    graphics().raster_position(x, y, z);
    draw_bitmap_string(font, s);
}

void put_string_at_xyz(int set_position, int, double x, double y, double z, const char* s) {
    if (use_glf_font) return;
    if (set_position) graphics().raster_position(x, y, z);
    draw_bitmap_string(prop_font, s);
}

int gloot_strwidth2(BitmapFont font, const char* s) {
    // fonts are measured by the window system, which exists only with graphics
    if (!doing_graphics) return 0;
    int width = 0;
    for (const char* c = s; *c; c++) width += graphics().bitmap_width(font, static_cast<unsigned char>(*c));
    return width;
}

int gloot_strwidth(const char* s) { return gloot_strwidth2(prop_font, s); }
void draw_prop_stroke_text(const char* s, const double* position, double scale) {
    GraphicsServices& g = graphics();
    g.push_matrix();
    // Translating before scaling keeps position in the caller's units: at scale 0.5 an x of 4
    // stays 4.
    g.translate(position[0], position[1], position[2]);
    g.scale(scale, scale, scale);
    g.stroke_text(s);
    g.pop_matrix();
}
