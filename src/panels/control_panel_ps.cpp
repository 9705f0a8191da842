// control_panel_ps.cpp — the control panel as encapsulated PostScript.
#include "panels/control_panel_ps.h"

#include <strings.h>

#include <cmath>
#include <cstring>
#include <string>

#include "export/postscript.h"
#include "foundation/colours.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "graphics/window_records.h"

// Writes the visible panel widgets as PostScript text that calls drawing procedures such as
// drawbox and drawtab, supplied by a header file copied in ahead of them. The entry point settles
// the band and file name, opens the file, sets up the coordinate system, then walks the
// visible-object list and hands each object's record to the writer for its kind. The writers emit
// panel coordinates unchanged, because the translate and scale written first apply to everything
// after them. Window record 1 supplies the panel's extent in units and its pixel height, so it
// must be filled before any of this runs.
double font_scale_magic_number = 0;

namespace {
// Points per panel unit: a panel 160 units wide comes out 352 points wide.
constexpr double ps_scale = 2.2;

// the text size for a box h units high
int font_size_for(double h) {
    // u is panel units per pixel, so h / u is the box height in pixels. A zero window height would
    // divide by zero, so it yields size 0 instead. The result is held to 0..9; with the factor at
    // its initial 0 the inner value is -6, halved to -3 and raised to 0.
    const WindowInfo& w = window_info[1];
    const double u = w.height ? (w.ymax - w.ymin) / w.height : 0;
    double size = u != 0 ? std::trunc(std::trunc(h * font_scale_magic_number / u - 6) * 0.5) : 0;
    if (size < 0) size = 0;
    if (size > 9) size = 9;
    return int(size);
}

// a PostScript string body: the label may hold parentheses and backslashes
std::string ps_escaped(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        // An unescaped parenthesis could end the string early or leave it open, and a bare
        // backslash would start an escape. " Helvetica (sm)" becomes " Helvetica \(sm\)".
        if (*c == '(' || *c == ')' || *c == '\\') out += '\\';
        out += *c;
    }
    return out;
}

void show_text(FILE* f, double x, double y, int size, const char* text) {
    fprintf(f, "0 setgray\n%f %f moveto\n", x, y);
    fprintf(f, "%d setfontsize (%s) show\n", size, ps_escaped(text).c_str());
}

// The record is untyped, so kind alone decides the cast. Anything that is neither slider nor
// button is read as a radio button, here and in the output loop, so a new kind needs its own case
// in both places.
double object_y(const PanelObject* o) {
    switch (o->kind) {
    case panel_kind_slider: return static_cast<const SliderObject*>(o->record)->y;
    case panel_kind_button: return static_cast<const ButtonObject*>(o->record)->y;
    default: return static_cast<const RadioButtonObject*>(o->record)->y;
    }
}

void set_rgb(FILE* f, int packed) {
    double r, g, b;
    get_colours(packed, &r, &g, &b);
    fprintf(f, "%f %f %f setrgbcolor\n", r, g, b);
}
}  // namespace

void value_field_fixed_text(double v, char* out, size_t size) {
    // Digits before the point are traded for decimals, so the text keeps about the same width. For
    // 3.14 the logarithm plus 2 is 2.49, truncated to 2, leaving 2 decimals; 25.5 gets 1 and 1234
    // gets 0. Zero is handled apart because its logarithm is not finite.
    int d = v == 0 ? 4 : 4 - int(std::trunc(std::log10(std::fabs(v)) + 2.0));
    if (d < 0) d = 0;
    if (d > 4) d = 4;
    char format[16];
    // Negative values get a field of 7 instead of 6, so the sign takes no room from the digits.
    snprintf(format, sizeof format, "  %%%1d.%1df", v < 0 ? 7 : 6, d);
    snprintf(out, size, format, v);
}

void draw_value_field_ps(FILE* f, const double* value, double x, double y, double, double h) {
    char text[64];
    value_field_fixed_text(*value, text, sizeof text);
    show_text(f, x, y + h / 3, font_size_for(h), text);
}

void draw_label_field_ps(FILE* f, const char* text, double x, double y, double, double h) {
    show_text(f, x, y + h / 3, font_size_for(h), text);
}

void draw_slider_ps(FILE* f, const SliderObject* s) {
    // The knob is the only filled part. No colour is set again for the four outlines, while the
    // two text writers return to black themselves.
    set_rgb(f, s->knob_colour);
    fprintf(f, "%f %f %f %f drawbox\n", s->knob_x, s->knob_y, s->knob_w, s->knob_h);
    fprintf(f, "%f %f %f %f drawopenbox\n", s->x, s->y, s->width, s->height);
    fprintf(f, "%f %f %f %f drawopenbox\n", s->track_x, s->track_y, s->track_w, s->track_h);
    fprintf(f, "%f %f %f %f drawopenbox\n", s->value_x, s->value_y, s->value_w, s->value_h);
    fprintf(f, "%f %f %f %f drawopenbox\n", s->label_x, s->label_y, s->label_w, s->label_h);
    draw_value_field_ps(f, s->value, s->value_x, s->value_y, s->value_w, s->value_h);
    draw_label_field_ps(f, s->label, s->label_x, s->label_y, s->label_w, s->label_h);
}

void draw_button_ps(FILE* f, const ButtonObject* b) {
    if (!b->is_label) {
        fprintf(f, "0 setgray\n");
        // A tab passes an extra leading flag, 1 when its id equals the current panel mask, so that
        // drawtab can tell the selected tab from the others.
        if (b->is_tab)
            fprintf(f, "%d %f %f %f %f drawtab\n", b->id == current_control_panel ? 1 : 0, b->x, b->y, b->width,
                    b->height);
        else
            fprintf(f, "%f %f %f %f drawopenbox\n", b->x, b->y, b->width, b->height);
    }
    // The state chooses font, position and label together. Unlike the other text, a button's text
    // uses the sizes stored in the object, not font_size_for.
    const bool high = *b->state != 0;
    fprintf(f, "0 setgray\n");
    fprintf(f, "%d setfontsize %f %f moveto\n", high ? b->high_font : b->low_font, high ? b->high_x : b->low_x,
            high ? b->high_y : b->low_y);
    fprintf(f, "(%s) show\n", ps_escaped((high ? b->high_label : b->low_label).c_str()).c_str());
}

void draw_radio_button_ps(FILE* f, const RadioButtonObject* r) {
    const double rs = r->height / r->count;
    for (int k = 0; k < r->count; k++) {
        // Item 0 is the top row although y grows upwards. With y 0, height 20 and 2 items, rs is
        // 10, and the centres lie at 15 for item 0 and 5 for item 1.
        const double cx = r->x + rs / 2, cy = r->y + (r->count - 1 - k + 0.5) * rs;
        // Item k is bit k of the state in both modes, so an exclusive group holds 1, 2, 4 and so
        // on, not an index.
        const bool chosen = (*r->state >> k) & 1;
        fprintf(f, "0 setgray\n");
        if (r->mode == 0) {
            fprintf(f, "%f %f %f drawopencircle\n", cx, cy, 0.45 * rs);
            if (chosen) {
                set_rgb(f, cpanel_rbfill_colour);
                fprintf(f, "%f %f %f drawcircle\n", cx, cy, 0.4 * rs);
            }
        } else if (r->mode == 1) {
            // The dup pushes the side length twice, as width and height.
            fprintf(f, "%f %f %f dup drawopenbox\n", cx - 0.45 * rs, cy - 0.45 * rs, 0.9 * rs);
            if (chosen) {
                set_rgb(f, cpanel_rbfill_colour);
                fprintf(f, "%f %f %f dup drawbox\n", cx - 0.4 * rs, cy - 0.4 * rs, 0.8 * rs);
            }
        }
    }
    for (int k = 0; k < r->count; k++) {
        const double row = r->y + (r->count - 1 - k) * rs;
        show_text(f, r->x + rs, row + rs / 3, font_size_for(rs), r->items[k].c_str());
    }
}

void output_control_panel_as_PostScript(const char* name, double y0, double y1, int nargs) {
    if (!control_panel_opened) return;
    const WindowInfo& w = window_info[1];
    double lower = y0, upper = y1;
    // With 3 or more words both limits stay as given. For 0 or 1 the limits passed in are ignored.
    if (nargs == 2) upper = w.ymax;
    if (nargs <= 1) lower = w.ymin, upper = w.ymax;
    std::string file = nargs == 0 || !name ? "cpanel" : name;
    // The length test keeps the pointer from starting before the string. The comparison ignores
    // case, so "a.EPS" is left alone.
    if (file.size() < 4 || strcasecmp(file.c_str() + file.size() - 4, ".eps") != 0) file += ".eps";
    FILE* f = nullptr;
    if (!open_file(file.c_str(), "w", &f)) return;
    // These corners repeat by hand the translate by 30 and the scale written below; changing one
    // without the other would put the stated bounds out of step with the drawing.
    output_comments(f, file.c_str(), int(w.xmin * ps_scale + 30), int(lower * ps_scale + 30),
                    int(w.xmax * ps_scale + 30), int(upper * ps_scale + 30));
    copy_file_to_output(nodarium_resource_directory, "control_panel_header", f);
    fprintf(f, "30 dup translate %f dup scale\n\n", ps_scale);
    fprintf(f, "0 setgray\n\n");
    fprintf(f, "%f %f %f %f drawopenbox\n", w.xmin, lower, w.xmax - w.xmin, upper - lower);
    for (PanelObject* o = first_visible_panel_object; o; o = o->next_visible) {
        const double y = object_y(o);
        // Only the object's own y is tested. An object starting inside the band is drawn whole
        // even if it rises above it, and one starting below is dropped even if it reaches in.
        if (y < lower || y > upper) continue;
        if (o->kind == panel_kind_slider) draw_slider_ps(f, static_cast<SliderObject*>(o->record));
        else if (o->kind == panel_kind_button) draw_button_ps(f, static_cast<ButtonObject*>(o->record));
        else draw_radio_button_ps(f, static_cast<RadioButtonObject*>(o->record));
    }
    if (!par_badepsf) fprintf(f, "\n\nshowpage\n\n");
    // Buffered data may fail to reach the disk only at closing, so success is reported after
    // fclose has returned 0.
    if (fclose(f) != 0) return;
    char line[600];
    snprintf(line, sizeof line, "Data written to file `%s'.\n", file.c_str());
    output_it(line);
}
