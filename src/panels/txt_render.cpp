// txt_render.cpp — the txt objects drawn over the view window once per frame, in window pixels, through
// the graphics services; the pass also deletes expired objects and hides an idle cursor.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "foundation/timer.h"
#include "interact/editing.h"
#include "model/arrays.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "panels/txt.h"
#include "render/image_tiles.h"
#include "scene/plot.h"
#include "render/view.h"
#include "scene/stereo.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"

namespace {
double txt_render_time = 0;
double txt_last_colour[4] = {-1, 0, 0, 0};
bool txt_gl_blend = false;
// the matrices in force before the pass, put back by its finish
double saved_projection[16], saved_modelview[16];
bool cpanel_drawn_once = false;

void send_colour(const double c[4]) {
    if (c[0] == txt_last_colour[0] && c[1] == txt_last_colour[1] && c[2] == txt_last_colour[2] &&
        c[3] == txt_last_colour[3])
        return;
    memcpy(txt_last_colour, c, sizeof txt_last_colour);
    graphics().colour(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                      static_cast<float>(c[3]));
}

// the window point (x, y, depth) an attached object is drawn at; false when its bead or component is gone
bool anchor_of(const _txtString* o, double P[3]) {
    double A[3];
    if (o->flags & TXT_BEAD) {
        if (o->number >= number_of_beads) return false;
        const double* a = location[o->number];
        const double* b = location[next_bead[o->number]];
        for (int k = 0; k < 3; k++) A[k] = (1 - o->t) * a[k] + o->t * b[k];
    } else if (o->flags & (TXT_BCOMP | TXT_ECOMP)) {
        if (o->number >= number_of_components) return false;
        const int bead = (o->flags & TXT_BCOMP) ? links[o->number].first : links[o->number].last;
        memcpy(A, location[bead], sizeof A);
    } else if (o->flags & TXT_POINT) {
        memcpy(A, o->pos, sizeof A);
    } else {
        memcpy(P, o->pos, 3 * sizeof(double));
        return true;
    }
    if (o->flags & TXT_VOFFSET) {
        double w[3], point[3], dir[3];
        project(w, A);
        get_line_thru_window_pos(static_cast<int>(std::lround(w[0])), static_cast<int>(std::lround(w[1])), point,
                                 dir);
        const double len = std::sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
        if (len > 0)
            for (int k = 0; k < 3; k++) A[k] += o->voffset[2] * dir[k] / len;
    }
    project(P, A);
    return true;
}
}  // namespace

namespace {
// an object the pass does not draw, tested before anything else is done for it
inline bool skipped(const _txtString* o) {
    return (o->flags & TXT_DISABLED) || o->awake_time > txt_render_time ||
           (txt_auto_hide && txt_render_time > txt_last_activity + o->hide_delay);
}

void delete_expired() {
    for (_txtString* o = txt_first; o;) {
        _txtString* next = o->next;
        if (txt_render_time > o->expire_time) txtDelete(o);
        o = next;
    }
}
}  // namespace

void txt_render_init() {
    GraphicsServices& g = graphics();
    const double W = txt_view_width(), H = txt_view_height();
    update_current_projection();
    g.read_projection(saved_projection);
    g.read_modelview(saved_modelview);
    g.ortho_projection(0, W, 0, H, 0, -1);
    g.enable(GLCapability::lighting, false);
    if (txt_blend_needed) {
        txt_gl_blend = g.is_enabled(GLCapability::blend);
        if (!txt_gl_blend) g.enable(GLCapability::blend, true);
    }
}

void txt_render_finish() {
    GraphicsServices& g = graphics();
    if (txt_blend_needed && !txt_gl_blend) g.enable(GLCapability::blend, false);
    g.enable(GLCapability::lighting, true);
    g.load_matrix(true, saved_projection);
    g.load_matrix(false, saved_modelview);
}

void txt_render_aux(_txtString* o) {
    if (skipped(o)) return;
    if (o->flags & TXT_TIMER) {
        char period[time_period_size];
        get_time_period(period, txt_render_time - o->timer_start);
        // the timer's buffer holds what fits; a longer period text is cut
        std::string text = std::string("for ") + period;
        text.resize(std::min<size_t>(text.size(), txt_timer_size - 1));
        memcpy(o->s, text.c_str(), text.size() + 1);
        o->width = txt_text_width(o->font, o->s);
        o->offset[0] = o->width * 0.5;
    }
    double P[3];
    if (!anchor_of(o, P)) return;
    send_colour((o->flags & TXT_SELECTED) ? o->sel_colour : o->colour);
    for (int k = 0; k < 3; k++) P[k] += o->offset[k];
    const double W = txt_view_width(), H = txt_view_height();
    const double x = W * o->xfrac + P[0], y = H * o->yfrac + P[1];
    draw_prop_text2(o->font, x + o->centre_shift, y, P[2], o->s ? o->s : "");
    if (o->flags & TXT_FILL) {
        send_colour((o->flags & TXT_SELECTED) ? o->sel_fill_colour : o->fill_colour);
        const double L = x - o->pad_left, R = x + o->width + o->pad_right, B = y - o->pad_bottom,
                     T = y + o->pad_top, z = P[2] + 0.01;
        const double corners[4][3] = {{L, B, z}, {R, B, z}, {R, T, z}, {L, T, z}};
        GraphicsServices& g = graphics();
        g.begin_primitive(0);
        for (const auto& c : corners) g.vertex(c);
        g.end_primitive();
    }
}

void txt_render() {
    // the texts belong to the window, not to the tiles of a larger image
    if (rendering_tiles) return;
    txt_render_time = txt_clock();
    if (txt_render_time > txt_last_activity + txt_cursor_timeout && !txt_cursor_hidden) {
        txt_cursor_hidden = true;
        set_cursor(1, 1);
    }
    txt_blend_needed = true;
    if (txt_hidden != 0) {
        delete_expired();
        if (enable_view_subwindows) view_window_cpanel_command(true);
        return;
    }
    txt_render_init();
    txt_last_colour[0] = -1;
    // one walk deletes the expired objects and draws the others, in list order: the same objects are
    // drawn as when all expired ones go first, and a skipped object costs one test
    for (_txtString* o = txt_first; o;) {
        _txtString* next = o->next;
        if (txt_render_time > o->expire_time) txtDelete(o);
        else if (!skipped(o)) txt_render_aux(o);
        o = next;
    }
    {
        if (plotting_data) plot_data();
        if (txt_popup && txt_popup->s) txt_render_aux(txt_popup);
        if (enable_view_subwindows) view_window_cpanel_command(false);
        txt_render_finish();
    }
}

void view_window_cpanel_command(bool own_setup) {
    if (own_setup) txt_render_init();
    const WindowInfo& cp = window_info[1];
    const double Wp = cp.xmax - cp.xmin, Hp = cp.ymax - cp.ymin;
    if (!cpanel_drawn_once) {
        cpanel_drawn_once = true;
        cpanel_set_to_redraw(Wp * cpanel_scale, Hp * cpanel_scale);
        if (drawing_in_sstereo) {
            char line[] = "tfunc 0.1 \"<sstereo-cpanel.nds\"";
            run_line(line);
        }
    }
    GraphicsServices& g = graphics();
    g.push_matrix();
    g.translate(cpanel_xoffset, cpanel_yoffset, 0.4);
    g.scale(cpanel_scale, cpanel_scale, -0.3);
    g.colour(0, 0, 0.25f, 0.6f);
    txt_last_colour[0] = -1;
    const double corners[4][3] = {{0, 0, -0.1}, {Wp, 0, -0.1}, {Wp, Hp, -0.1}, {0, Hp, -0.1}};
    g.begin_primitive(0);
    for (const auto& c : corners) g.vertex(c);
    g.end_primitive();
    draw_control_panel_objects_alt();
    g.pop_matrix();
    if (own_setup) txt_render_finish();
}
