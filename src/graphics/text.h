// text.h — text drawn into any window through the graphics services: bitmap text at a raster position,
// the proportional font and its state, stroke text, and text widths.
#pragma once

#include "graphics/graphics.h"

// the proportional font (an index into the Command Window's font table; 21 the stroke-font mode) and its state
extern int prop_font_index, use_glf_font, fish_version;
extern double glf_scale;
extern BitmapFont prop_font;

// While it lives, text through the proportional font is drawn in the given bitmap font; the font in force
// before comes back when it ends, so a drawer's choice (the `font` command's, a workbench's status text)
// does not reach lines laid out for another font.
class PropFontScope {
public:
    explicit PropFontScope(BitmapFont font);
    ~PropFontScope();
    PropFontScope(const PropFontScope&) = delete;
    PropFontScope& operator=(const PropFontScope&) = delete;

private:
    BitmapFont saved_font_;
};

// the characters of a text in a bitmap font, from the current raster position
void draw_bitmap_string(BitmapFont font, const char* s);
// bitmap text at a raster position: the 8x13 font, the proportional font, a given font
void draw_fw_text(double x, double y, double z, const char* s);
void draw_prop_text(double x, double y, double z, const char* s);
void draw_prop_text2(BitmapFont font, double x, double y, double z, const char* s);
// the reader of marked-up text (font letters, superscripts), installed by the Command Window's module
extern void (*marked_up_text_reader)(const char* s, int set_position, const double* position);
// marked-up text at a raster position; plain 8x13 text while no reader is installed
void draw_marked_up_text(double x, double y, double z, const char* s);
// the proportional font at the raster position (set to x, y, z first when set_position); nothing in stroke mode
void put_string_at_xyz(int set_position, int, double x, double y, double z, const char* s);
void set_text_pos(double x, double y, double z);
// a text in the stroke font at position, scaled
void draw_prop_stroke_text(const char* s, const double* position, double scale);
// widths in pixels of a text in a font and in the proportional font; 0 without graphics
int gloot_strwidth2(BitmapFont font, const char* s);
int gloot_strwidth(const char* s);
