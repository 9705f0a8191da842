// toolkit.cpp — the control-panel widget toolkit.
#include "panels/toolkit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "foundation/complain.h"
#include "foundation/vectors.h"
#include "panels/control_panel.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

PanelObject* first_panel_object = nullptr;
PanelObject* last_panel_object = nullptr;
PanelObject* first_visible_panel_object = nullptr;
PanelObject* last_visible_panel_object = nullptr;
double power_slider_power = 2.0;
int dummy_long = 0;

int cpanel_svalue_colour = int(0xff0088eeu);
int cpanel_sbox_colour = int(0xff0033ccu);
int cpanel_sbutton_colour = int(0xffbb7700u);
int cpanel_label_colour = int(0xff0099ffu);
int cpanel_rbfill_colour = int(0xff0099ffu);
int cpanel_rbborder_colour = int(0xff0033ccu);
int cpanel_ghost_colour = int(0x88777777u);
int cpanel_press_colour = int(0xffb0b0b0u);
int button_high_colour = 0;
int button_low_colour = 0;
int button_high_label_colour = 0;
int button_low_label_colour = int(0xff000000u);
int cpanel_background_colour = int(0xff330000u);
int default_button_colour = int(0xff778899u);
int current_control_panel_background_colour = int(0xff330000u);
int control_panel_on = 1;
int control_panel_drawing = 1;
double control_panel_rotation = 0;

int last_subpanel[32];

namespace {
void (*draw_init_hook)(int) = nullptr;
void (*enter_hook)(int, int) = nullptr;
void (*leave_hook)(int, int) = nullptr;
void (*setname_hook)(int, int) = nullptr;

void report_no_memory(const char* what) { fprintf(stderr, " *** Control Panel: %s\n", what); }

// a new object, linked at the end of the object list
PanelObject* append_object(int kind, void* record, int panel_mask) {
    PanelObject* o = new (std::nothrow) PanelObject;
    if (!o) {
        report_no_memory("Can't allocate memory for object.");
        return nullptr;
    }
    o->kind = kind;
    o->record = record;
    o->panel_mask = panel_mask;
    o->prev = last_panel_object;
    if (last_panel_object) last_panel_object->next = o;
    else first_panel_object = o;
    last_panel_object = o;
    return o;
}
}  // namespace

// ---- sliders

void set_slider_value(SliderObject* s) {
    if (s->int_value) *s->value = *s->int_value;
    const double v = *s->value;
    double f = s->fraction;
    switch (s->flags & 7) {
    case slider_log:
        s->log_min = std::log(s->minimum);
        s->log_max = std::log(s->maximum);
        f = (std::log(v) - s->log_min) / (s->log_max - s->log_min);
        break;
    case slider_linear:
        f = (v - s->minimum) / (s->maximum - s->minimum);
        break;
    case slider_power:
        s->pow_min = std::pow(s->minimum, 1.0 / s->power);
        s->pow_max = std::pow(s->maximum, 1.0 / s->power);
        f = (std::pow(v, 1.0 / s->power) - s->pow_min) / (s->pow_max - s->pow_min);
        break;
    default:
        break;
    }
    // a value outside the range (a default wider than its slider) leaves the knob at the track's end and the
    // value as it is; a roller has no ends
    if (!(s->flags & 0x100)) f = std::clamp(f, 0.0, 1.0);
    s->fraction = f;
    s->knob_x = s->knob_x0 + f * (s->knob_x1 - s->knob_x0);
    s->knob_y = s->knob_y0 + f * (s->knob_y1 - s->knob_y0);
}

bool slider_value_at(const SliderObject* s, double f, double* value) {
    switch (s->flags & 7) {
    case slider_log:
        *value = std::exp(std::log(s->minimum) + f * (std::log(s->maximum) - std::log(s->minimum)));
        return true;
    case slider_linear:
        *value = s->minimum + f * (s->maximum - s->minimum);
        return true;
    case slider_power: {
        const double m = std::pow(s->minimum, 1.0 / s->power), M = std::pow(s->maximum, 1.0 / s->power);
        *value = std::pow(m + f * (M - m), s->power);
        return true;
    }
    default:
        return false;
    }
}

PanelObject* add_slider(int flags, double* value, int* int_value, const char* label, void (*callback)(),
                        int panel_mask, double x, double y, double thickness, double length, double minimum,
                        double maximum) {
    if (!value && !int_value) {
        complain("!Error: Can't have both data and int_data NULL!");
        return nullptr;
    }
    SliderObject* s = new (std::nothrow) SliderObject;
    if (!s) {
        report_no_memory("Can't allocate memory for slider object.");
        return nullptr;
    }
    PanelObject* o = append_object(panel_kind_slider, s, panel_mask);
    if (!o) {
        delete s;
        return nullptr;
    }
    s->record_size = sizeof(SliderObject);
    s->active = &o->active;
    s->flags = flags;
    s->x = x;
    s->y = y;
    if (flags & slider_horizontal) {
        s->width = length;
        s->height = thickness;
    } else if (flags & slider_vertical) {
        s->width = thickness;
        s->height = length;
    }
    o->x1 = x;
    o->x2 = x + s->width;
    o->y1 = y;
    o->y2 = y + s->height;
    const double T = (flags & slider_narrow_label) ? 10.2 : 23.0;
    const double L = length - 24 - T, k = thickness - 2;
    s->track_x = x + 1, s->track_y = y + 1, s->track_w = L, s->track_h = k;
    s->value_x = x + 2 + L, s->value_y = y + 1, s->value_w = 20, s->value_h = k;
    s->label_x = x + 23 + L, s->label_y = y + 1, s->label_w = T, s->label_h = k;
    s->knob_w = s->knob_h = k;
    s->knob_x0 = x + 1, s->knob_x1 = x + 1 + L - k;
    s->knob_y0 = s->knob_y1 = y + 1;
    s->minimum = minimum;
    s->maximum = maximum;
    if (value) {
        s->value = value;
        s->initial_value = *value;
        if (int_value) *value = *int_value;
    } else {
        s->value = &s->own_value;
        s->owns_value = 1;
        s->initial_int = *int_value;
        s->own_value = *int_value;
    }
    s->int_value = int_value;
    s->knob_colour = cpanel_sbutton_colour;
    s->power = power_slider_power;
    s->roller_angle = 0;
    set_slider_value(s);
    s->callback = callback;
    snprintf(s->label, sizeof s->label, "%s", label ? label : "");
    return o;
}

PanelObject* add_slider2(int flags, double* value, int* int_value, const char* label, void (*callback)(),
                         int panel_mask, int subpanel_mask, double x, double y, double thickness, double length,
                         double minimum, double maximum) {
    PanelObject* o =
        add_slider(flags, value, int_value, label, callback, panel_mask, x, y, thickness, length, minimum, maximum);
    if (o) o->subpanel_mask = subpanel_mask;
    return o;
}

void modify_slider_label(SliderObject* s, const std::string& text) {
    snprintf(s->label, sizeof s->label, " %s", text.c_str());
}

// ---- buttons

PanelObject* add_button(double x, double y, double w, double h, int* state, void (*callback)(int), int id,
                        const char* label, const char* low_label, int high_colour, int low_colour, int panel_mask) {
    ButtonObject* b = new (std::nothrow) ButtonObject;
    if (!b) {
        report_no_memory("Can't allocate memory for button object.");
        return nullptr;
    }
    PanelObject* o = append_object(panel_kind_button, b, panel_mask);
    if (!o) {
        delete b;
        return nullptr;
    }
    b->x = x, b->y = y, b->width = w, b->height = h;
    o->x1 = x, o->x2 = x + w, o->y1 = y, o->y2 = y + h;
    b->label_x = x + 0.1 * w, b->label_y = y + 0.2 * h, b->label_h = 0.6 * h, b->label_w = 0.8 * w;
    b->high_label = label ? label : "";
    b->high_colour = high_colour;
    if (!state) {
        b->state = &dummy_long;
        b->low_label = b->high_label;
        b->low_colour = high_colour;
    } else {
        b->state = state;
        b->low_label = low_label ? low_label : "";
        b->low_colour = low_colour;
    }
    b->press_colour = cpanel_press_colour;
    b->high_label_colour = b->low_label_colour = button_low_label_colour;
    o->measure_label = 1;
    b->measure_label = &o->measure_label;
    b->active = &o->active;
    b->callback = callback;
    b->id = id;
    b->record_size = int(sizeof(ButtonObject) + b->high_label.size() + b->low_label.size() + 12);
    return o;
}

PanelObject* add_button2(double x, double y, double w, double h, int* state, void (*callback)(int), int id,
                         const char* label, const char* low_label, int high_colour, int low_colour, int panel_mask,
                         int subpanel_mask) {
    PanelObject* o = add_button(x, y, w, h, state, callback, id, label, low_label, high_colour, low_colour, panel_mask);
    if (o) o->subpanel_mask = subpanel_mask;
    return o;
}

PanelObject* add_label(double x, double y, double w, double h, const char* text, int panel_mask, int subpanel_mask) {
    PanelObject* o = add_button(x, y, w, h, nullptr, nullptr, 0, text, nullptr, cpanel_background_colour, cpanel_background_colour,
                                panel_mask);
    if (!o) return nullptr;
    auto* b = static_cast<ButtonObject*>(o->record);
    b->high_label_colour = b->low_label_colour = cpanel_label_colour;
    b->press_colour = cpanel_background_colour;
    b->is_label = 1;
    // a label never reacts
    o->x2 = o->x1 - 1;
    o->y2 = o->y1 - 1;
    o->subpanel_mask = subpanel_mask;
    return o;
}

PanelObject* add_label(double x, double y, double w, double h, const char* text, int panel_mask) {
    return add_label(x, y, w, h, text, panel_mask, 1);
}

PanelObject* add_tab_button(double x, double y, double w, double h, int* state, void (*callback)(int), int id,
                            const char* label, const char* low_label, unsigned int label_colour, int panel_mask) {
    PanelObject* o = add_button(x, y, w, h, state, callback, id, label, low_label, 0, 0, panel_mask);
    if (!o) return nullptr;
    auto* b = static_cast<ButtonObject*>(o->record);
    o->subpanel_mask = -1;
    b->is_tab = 1;
    b->high_colour = b->low_colour = cpanel_background_colour;
    b->high_label_colour = b->low_label_colour = int(label_colour);
    return o;
}

PanelObject* add_tab_button2(double x, double y, double w, double h, int* state, void (*callback)(int), int id,
                             const char* label, const char* low_label, unsigned int label_colour, int panel_mask,
                             int subpanel_mask) {
    PanelObject* o = add_tab_button(x, y, w, h, state, callback, id, label, low_label, label_colour, panel_mask);
    if (o) o->subpanel_mask = subpanel_mask;
    return o;
}

void rename_button_not_used(PanelObject* o, const char* text) {
    if (!o || o->kind != panel_kind_button) return;
    auto* b = static_cast<ButtonObject*>(o->record);
    b->low_label = text ? text : "";
    b->high_label = b->low_label;
    o->measure_label = 1;
}

// ---- radio buttons

PanelObject* add_radio_button2(double x, double y, double w, double h, int mode, int* state, const char* items,
                               void (*changed)(int, int*), int panel_mask, int subpanel_mask) {
    RadioButtonObject* r = new (std::nothrow) RadioButtonObject;
    if (!r) {
        report_no_memory("Can't allocate memory for radio button object.");
        return nullptr;
    }
    const char* text = items ? items : "";
    int count = 1;
    for (const char* c = text; *c; ++c)
        if (*c == '|') ++count;
    r->items = new (std::nothrow) std::string[count];
    PanelObject* o = r->items ? append_object(panel_kind_radio, r, panel_mask) : nullptr;
    if (!o) {
        if (!r->items) report_no_memory("Can't allocate memory for radio button object.");
        delete r;
        return nullptr;
    }
    int k = 0;
    for (const char* c = text;; ++c) {
        if (*c == '|' || !*c) {
            ++k;
            if (!*c) break;
        } else {
            r->items[k] += *c;
        }
    }
    r->count = count;
    r->mode = mode;
    r->x = x, r->y = y, r->height = h, r->width = w;
    const double rs = h / count;
    r->fill_half = 0.4 * rs;
    r->outline_half = 0.45 * rs;
    r->knob_w = rs, r->label_w = w - rs, r->pitch = rs, r->text_h = rs;
    r->state = state ? state : &r->own_state;
    r->record_size = sizeof(RadioButtonObject);
    r->active = &o->active;
    r->changed = changed;
    o->x1 = x, o->x2 = x + w, o->y1 = y, o->y2 = y + h;
    o->subpanel_mask = subpanel_mask;
    return o;
}

PanelObject* add_radio_button(double x, double y, double w, double h, int mode, int* state, const char* items,
                              int panel_mask) {
    return add_radio_button2(x, y, w, h, mode, state, items, nullptr, panel_mask, 1);
}

// ---- the whole list

void reset_sliders2(int redraw) {
    if (!control_panel_opened) return;
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->kind == panel_kind_slider) set_slider_value(static_cast<SliderObject*>(o->record));
    if (redraw) refreshWindow(1);
}

void reset_sliders() { reset_sliders2(1); }

namespace {
// the pointer code below the panels tells of a changed slider value through the ground floor
const bool sliders_hook_installed = (sliders_changed = reset_sliders, true);
}  // namespace

void set_control_panel_subpanel(int panel, int subpanel) {
    static unsigned showings = 0;
    const unsigned showing = ++showings;
    PanelObject* head = first_panel_object;
    if (panel != current_control_panel || subpanel != current_control_subpanel) {
        if (current_control_panel && leave_hook) leave_hook(current_control_panel, current_control_subpanel);
        if (panel && enter_hook) enter_hook(panel, subpanel);
        if (panel && setname_hook) setname_hook(panel, subpanel);
        // a hook that showed another panel (a mode that could not start goes back to Main) has the last word
        if (showings != showing) return;
    }
    last_subpanel[inverse_shift(panel)] = subpanel;
    current_control_panel = panel;
    current_control_subpanel = subpanel;
    first_visible_panel_object = last_visible_panel_object = nullptr;
    for (PanelObject* o = head; o; o = o->next) {
        o->next_visible = nullptr;
        if (!(o->panel_mask & panel) || !(o->subpanel_mask & subpanel)) continue;
        if (last_visible_panel_object) last_visible_panel_object->next_visible = o;
        else first_visible_panel_object = o;
        last_visible_panel_object = o;
    }
    refreshWindow(1);
}

void set_control_panel(int panel) { set_control_panel_subpanel(panel, last_subpanel[inverse_shift(panel)]); }

int nduiGetLastSubpanel(int panel) { return last_subpanel[inverse_shift(panel)]; }

void nduiDrawInitFunc(void (*f)(int)) { draw_init_hook = f; }
void nduiEnterFunc(void (*f)(int, int)) { enter_hook = f; }
void nduiLeaveFunc(void (*f)(int, int)) { leave_hook = f; }
void nduiSetnameFunc(void (*f)(int, int)) { setname_hook = f; }

void (*ndui_enter_hook())(int, int) { return enter_hook; }

void ndui_setname(int panel, int subpanel) {
    if (setname_hook) setname_hook(panel, subpanel);
}

void ndui_draw_init(int panel) {
    if (draw_init_hook) draw_init_hook(panel);
}

void panel_objects_memory(int* count, long* bytes) {
    *count = 0;
    *bytes = 0;
    for (PanelObject* o = first_panel_object; o; o = o->next) {
        ++*count;
        *bytes += sizeof(PanelObject);
        if (o->kind == panel_kind_slider) *bytes += static_cast<SliderObject*>(o->record)->record_size;
        else if (o->kind == panel_kind_button) *bytes += static_cast<ButtonObject*>(o->record)->record_size;
        else *bytes += static_cast<RadioButtonObject*>(o->record)->record_size;
    }
}

void recolour_panel() {
    for (PanelObject* o = first_panel_object; o; o = o->next) {
        if (o->kind == panel_kind_slider) {
            static_cast<SliderObject*>(o->record)->knob_colour = cpanel_sbutton_colour;
        } else if (o->kind == panel_kind_button) {
            auto* b = static_cast<ButtonObject*>(o->record);
            b->high_colour = button_high_colour;
            b->low_colour = button_low_colour;
            b->press_colour = cpanel_press_colour;
            if (b->is_label || b->is_tab) {
                b->high_label_colour = b->low_label_colour = cpanel_label_colour;
            } else {
                b->high_label_colour = button_high_label_colour;
                b->low_label_colour = button_low_label_colour;
            }
        }
    }
}

void value_field_text(double v, char* out, size_t size) {
    if (v < 1000000) {
        int d = v == 0 ? 4 : 4 - int(std::trunc(std::log10(std::fabs(v)) + 2.0));
        if (d < 0) d = 0;
        if (d > 4) d = 4;
        char format[16];
        snprintf(format, sizeof format, "  %%%1d.%1df", v < 0 ? 7 : 6, d);
        snprintf(out, size, format, v);
    } else {
        snprintf(out, size, "%.3g", v);
    }
}

bool control_panel_aspect_snap(int W, int H, int* w, int* h) {
    const double A = 827.0 / 429.0;
    if (W <= 0 || H <= 0) return false;
    const double q = (double(H) / W) / A;
    if (q >= 0.9090909090909091 && q <= 1.1) return false;
    const int hh = int(std::trunc(W * A + 0.5)), ww = int(std::trunc(H / A + 0.5));
    if (double(H) * ww < double(W) * hh) *w = ww, *h = H;
    else *w = W, *h = hh;
    if (*w < 40) *w = 40, *h = 77;
    return true;
}

int control_panel_font_size(int width) { return width < 387 ? 10 : width <= 516 ? 12 : 18; }

void process_slider_move_aux(SliderObject* s, double* x_down, double px) {
    const double dx = px - *x_down;
    double f = (s->knob_x + dx - s->knob_x0) / (s->knob_x1 - s->knob_x0);
    if (s->flags & slider_roller) {
        s->roller_angle = 102.2 * f;
    } else {
        if (f < 0) f = 0;
        if (f > 1) f = 1;
    }
    s->fraction = f;
    s->knob_x = s->knob_x0 + f * (s->knob_x1 - s->knob_x0);
    double v;
    if (slider_value_at(s, f, &v)) *s->value = v;
    if (s->int_value) {
        *s->int_value = int(std::lround(*s->value));
        *s->value = *s->int_value;
    }
    *x_down = px;
    if (s->callback) s->callback();
}

int cpanel_text_pixel_width(BitmapFont font, const char* text) {
    int pixels = 0;
    for (const char* c = text; *c; ++c) pixels += graphics().bitmap_width(font, static_cast<unsigned char>(*c));
    return pixels;
}
