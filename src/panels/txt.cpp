// txt.cpp — the txt objects: the list, the settings, creation with its placement rules, deletion, groups,
// the settings stack and the hover popup; the buttons' pointer input, actions and the crossing labels.
#include "panels/txt.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <deque>

#include "foundation/line_runner.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "invariants/crossings.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "panels/control_panel.h"
#include "panels/panel_mouse.h"
#include "panels/toolkit.h"
#include "render/frame.h"
#include "render/view.h"
#include "scene/stereo.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"
#include "foundation/version.h"

// Keeps a linked list of text labels laid over the view window, some of which run a command line
// when clicked. The global settings below act as a pen: txt_add_new copies them into the object it
// makes, so a change reaches later objects only, and txtPushPop saves and restores a set of them.
// A press is offered to the in-view control panel first, then to the buttons; the release on the
// same button runs txtExec, whose command may itself change the list. Deletions and edits ask for
// a redisplay unless txt_batch is on.
_txtString* txt_first = nullptr;
_txtString* txt_last = nullptr;
int txt_next_id = 0;
_txtString* txt_popup = nullptr;

namespace {
// Hands out the popup's own pointer, so what it returns holds only until the next txtPopup or
// txt_init changes it.
const char* shown_popup_text() { return txt_popup ? txt_popup->s : nullptr; }
// the view window's pointer code reaches the txt objects through the ground floor's overlay hooks
const bool overlay_hooks_installed =
    (view_overlay = {txt_mouse_up_down, txt_mouse_drag, txt_mouse_move, txtPopup, shown_popup_text}, true);
}  // namespace

int txt_hidden = 1;
// Lets txt_mouse_up_down skip the list while no button has been made. Deleting the last button
// leaves it set, which costs only a walk through the list.
bool txt_have_buttons = false;
bool txt_batch = false;
std::string txt_group = "0";
int txt_default_flags = 0;
double txt_voffset[3] = {0, 0, 0};
BitmapFont txtFont = BitmapFont::helvetica_12;
double txt_colour[4] = {1, 1, 1, 1};
double txt_fill_colour[4] = {0.25, 0.41, 0.88, 0.6};
double txt_border_colour[4] = {0, 0, 0, 1};
double txt_sel_colour[4] = {0, 0, 0, 1};
double txt_sel_fill_colour[4] = {1.0, 0.73, 0.0, 0.7};
double txt_alpha = 1.0;
double txt_expire = 1.08e12;
double txt_awake = -1.08;
int txt_awake_base = 0;
double txt_hide_delay = 5.2;
// Only a positive value fixes the width; zero or a negative one means each object takes the
// measured width of its text.
double txt_fixed_width = -1.08;
double txt_hspace = 5.0, txt_lineskip = 25.0, txt_depth = 0.05;
int txt_align = 0;
bool txt_fill = false, txt_select = false, txt_silent = false, txt_border = false, txt_clobber = false;
char txtSpace = 0;
bool txt_dowker_show_xings = false;
bool txt_use_next_ypos = false;
double txt_next_ypos = 0;
bool txt_cursor_hidden = false;
double txt_cursor_timeout = 10222333.0;
bool txt_blend_needed = false;
double txt_prev_x = 0, txt_prev_width = 0, txt_prev_y = 0, txt_prev_yfrac = 0;
int txt_pressed_id = 0;
double txt_last_activity = 0;
double cpanel_scale = 2.0, cpanel_xoffset = 0, cpanel_yoffset = 0;
// What a drag does, chosen at the press in in_cpanel: 0 nothing, 1 passes the motion to the
// panel's widgets, 2 moves the panel, 3 scales it about the pressed point.
int subwindow_whattodo = 0;
char* lktwwr_hack = nullptr;

// The expiry, waking and activity times here are read through this pointer, so another function
// put in it changes them together.
double (*txt_clock)() = elapsed_T;

namespace {
// the press record of the in-view panel
int subwindow_xmouse_down = 0, subwindow_ymouse_down = 0;
// Scale and offsets as they were at the press, and the pressed point in panel units.
// txt_mouse_drag works from these rather than from the last motion, so rounding does not build up
// over a long drag.
double cpanel_scale_down = 0, cpanel_xoffset_down = 0, cpanel_yoffset_down = 0, cpanel_xval_down = 0,
       cpanel_yval_down = 0;

// the text buffer registered for the crossing-information display, so deletion can clear it
char* xinginfo_text = nullptr;

// The settings that a push saves. Border and selection colours, txt_hspace, txt_border,
// txt_clobber and txtSpace are not among them and keep their changed values after a pop. A setting
// added here must also be copied in both halves of txtPushPop.
struct TxtState {
    double colour[4], fill_colour[4];
    double hide_delay;
    bool fill;
    int default_flags;
    std::string group;
    int align;
    bool silent, select;
    double fixed_width, awake;
    int awake_base;
    double depth;
    BitmapFont font;
    double expire, lineskip;
    double voffset[3];
};
std::deque<TxtState> stateStack;

// Allocates with malloc because free_object and replace_text release texts and actions with free.
// The text must not be null.
char* copy_text(const char* s) {
    const size_t n = strlen(s);
    char* c = static_cast<char*>(malloc(n + 1));
    memcpy(c, s, n + 1);
    return c;
}

void set_rgba(double out[4], double r, double g, double b, double a) {
    // For anaglyph drawing the colour becomes the grey of its mean: 0.25, 0.41, 0.88 turns into
    // about 0.513 three times. Alpha is left alone.
    if (anaglyph_drawing) r = g = b = (r + g + b) / 3;
    out[0] = r, out[1] = g, out[2] = b, out[3] = a;
}

void set_margins(_txtString* o) {
    // Margins scale with the font through the width of an M: 10 pixels give 5 left, right and
    // below, and 12.5 above. The top one is larger because it is counted from the text's own
    // position, so it has to cover the height of the letters too.
    const double m = txt_text_width(o->font, "M");
    o->pad_left = 0.5 * m;
    o->pad_right = 0.5 * m;
    o->pad_top = 1.25 * m;
    o->pad_bottom = 0.5 * m;
}

// before a text is freed or replaced, the frame must stop showing it
void unregister_text(_txtString* o) {
    // The Dowker text is known by a flag on the object, the crossing information by its buffer
    // address. Both displays hold the raw buffer, so freeing it while still registered would leave
    // them with a dangling pointer.
    if (o->flags & TXT_DOWKER) {
        set_dowker_code_for_display(nullptr);
        o->flags &= ~TXT_DOWKER;
    }
    if (xinginfo_text && o->s == xinginfo_text) {
        set_xinginfo_for_display(nullptr);
        xinginfo_text = nullptr;
    }
}

// Takes ownership of text, which must come from malloc or calloc and must not be the object's
// present text, since that is freed first. The width stays as it was; replace_button measures it
// again itself.
void replace_text(_txtString* o, char* text) {
    unregister_text(o);
    free(o->s);
    o->s = text;
}

// Does not unlink the object: txtDelete mends the neighbours' pointers first, and txt_init throws
// the whole list away.
void free_object(_txtString* o) {
    unregister_text(o);
    free(o->s);
    free(o->action);
    delete o;
}

void request_redisplay() {
    if (!txt_batch) refresh_view_window();
}

// Reads the number behind a one-letter option: "c12.5" gives 12.5 and a bare "c" gives 0. The word
// must not be empty.
double number_after(const char* word) {
    return word[1] ? atof(word + 1) : 0.0;
}
}  // namespace

int txt_text_width(BitmapFont font, const char* text) { return cpanel_text_pixel_width(font, text); }

// A view width of zero means none is set, and the whole window's width stands in for it.
int txt_view_width() { return window_info[0].view_width ? window_info[0].view_width : window_info[0].width; }
int txt_view_height() { return window_info[0].view_height ? window_info[0].view_height : window_info[0].height; }

void txt_init() {
    while (txt_first) {
        // The successor is read before the object is freed, as it cannot be read afterwards.
        _txtString* next = txt_first->next;
        free_object(txt_first);
        txt_first = next;
    }
    txt_last = nullptr;
    set_dowker_code_for_display(nullptr);
    set_xinginfo_for_display(nullptr);
    xinginfo_text = nullptr;
    txt_hidden = 1;
    txt_have_buttons = false;
    txt_batch = false;
    txt_group = "0";
    txt_default_flags = 0;
    txt_voffset[0] = txt_voffset[1] = txt_voffset[2] = 0;
    txtFont = BitmapFont::helvetica_12;
    set_rgba(txt_colour, 1, 1, 1, 1);
    set_rgba(txt_fill_colour, 0.25, 0.41, 0.88, 0.6);
    set_rgba(txt_border_colour, 0, 0, 0, 1);
    set_rgba(txt_sel_colour, 0, 0, 0, 1);
    set_rgba(txt_sel_fill_colour, 1.0, 0.73, 0.0, 0.7);
    txt_alpha = 1.0;
    txt_expire = 1.08e12;
    txt_awake = -1.08;
    txt_awake_base = 0;
    txt_hide_delay = 5.2;
    txt_fixed_width = -1.08;
    txt_hspace = 5.0;
    txt_lineskip = 25.0;
    txt_depth = 0.05;
    txt_align = 0;
    txt_fill = txt_select = txt_silent = txt_border = txt_clobber = false;
    txtSpace = 0;
    txt_auto_hide = false;
    txt_dowker_show_xings = false;
    txt_use_next_ypos = false;
    txt_next_ypos = 0;
    txt_cursor_hidden = false;
    txt_cursor_timeout = 10222333.0;
    txt_blend_needed = false;
    txt_next_id = 0;
    txt_prev_yfrac = 0;
    // The popup's text belongs to whoever called txtPopup, so the pointer is dropped and not
    // freed. The popup object itself is kept for reuse.
    if (txt_popup) txt_popup->s = nullptr;
    if (exhibit_mode) enable_view_subwindows = 0;
}

// Makes an object from the current settings, places it and appends it to the list. Returns null,
// with a complaint and nothing added, when a bead or component number is out of range. The
// placement options also read and update the txt_prev_ values, so the result depends on the object
// made before it.
_txtString* txt_add_new(int flags, int number, double t, const char* text, const char* action, double x, double y,
                        double z, const char* xalign, const char* yalign) {
    if (flags & TXT_BEAD) {
        // For a bead, t carries both bead and place: 3.25 becomes number 3 and t 0.25. The test is
        // written as a negated range so that a NaN is refused as well.
        const double f = std::floor(t);
        if (!(f >= 0 && f <= max_number_beads)) {
            complain("!illegal value for bead number");
            return nullptr;
        }
        number = static_cast<int>(f);
        t -= number;
    } else if (flags & (TXT_BCOMP | TXT_ECOMP)) {
        if (number < 0 || number > max_number_components) {
            complain("!illegal value for component number");
            return nullptr;
        }
    }
    const double now = txt_clock();
    _txtString* o = new _txtString;
    o->expire_time = now + txt_expire;
    o->id = ++txt_next_id;
    o->group = txt_group;
    o->flags = txt_default_flags | flags;
    if (strcmp(text, "TIMER") == 0) {
        // A timer starts with a zeroed buffer of fixed size instead of a copy of the word, leaving
        // room for text to be written into it later.
        o->s = static_cast<char*>(calloc(txt_timer_size, 1));
        o->flags |= TXT_TIMER;
        o->timer_start = now;
    } else {
        o->s = copy_text(text);
        if (txtSpace)
            for (char* c = o->s; *c; c++)
                if (*c == txtSpace) *c = ' ';
    }
    memcpy(o->voffset, txt_voffset, sizeof o->voffset);
    memcpy(o->colour, txt_colour, sizeof o->colour);
    memcpy(o->fill_colour, txt_fill_colour, sizeof o->fill_colour);
    memcpy(o->border_colour, txt_border_colour, sizeof o->border_colour);
    memcpy(o->sel_colour, txt_sel_colour, sizeof o->sel_colour);
    memcpy(o->sel_fill_colour, txt_sel_fill_colour, sizeof o->sel_fill_colour);
    o->number = number;
    o->t = t;
    // An action of fewer than two characters counts as none, so the "" passed for the crossing
    // labels makes plain text and not a button.
    if (action && strlen(action) >= 2) {
        o->action = copy_text(action);
        txt_have_buttons = true;
    }
    o->font = txtFont;
    set_margins(o);
    if (txt_fill) o->flags |= TXT_FILL;
    if (txt_select) o->flags |= TXT_SELECT;
    if (txt_silent) o->flags |= TXT_SILENT;
    o->width = txt_text_width(o->font, o->s);
    if (txt_fixed_width > 0) {
        // The measured text is centred in the fixed width: 60 pixels in 100 give a shift of 20 and
        // a width of 100. Text wider than that gives a negative shift. The alignment below then
        // uses the fixed width.
        o->centre_shift = (txt_fixed_width - o->width) * 0.5;
        o->width = static_cast<int>(txt_fixed_width);
    }
    o->fixed_width = txt_fixed_width;

    bool x_centred = false, y_centred = false;
    if (xalign && xalign[0]) {
        const char a = static_cast<char>(tolower(static_cast<unsigned char>(xalign[0])));
        if ((a == 'r' || a == 'l') && txt_align == 2) {
            char message[80];
            snprintf(message, sizeof message, "!option `%c' not available for centre aligned txt objects", xalign[0]);
            complain(message);
        } else if (a == 'r') {
            // Places the object right of the previous one. When positions are left ends, the
            // previous width separates them: 20 + 60 + 2 * 5 + 5 = 95 for margins and gap of 5.
            // When they are right ends (txt_align 1), the new object's own width does. The 'l'
            // case mirrors this with the two widths exchanged.
            x = txt_prev_x + (txt_align == 0 ? txt_prev_width : o->width) + 2 * o->pad_left + txt_hspace;
        } else if (a == 'l') {
            x = txt_prev_x - (txt_align == 0 ? o->width : txt_prev_width) - 2 * o->pad_left - txt_hspace;
        } else if (a == 'c') {
            x = number_after(xalign);
            o->xfrac = 0.5;
            x_centred = true;
        }
    }
    txt_prev_x = x;
    txt_prev_width = o->width;
    if (yalign && yalign[0]) {
        if (yalign[0] == 'a') {
            // A position set through txtSet "ypos" is used once, in place of the step down from
            // the previous object. Otherwise "a" goes one line skip down and "a2" two: from 100
            // with a skip of 25, to 75 or 50. Either way the vertical reference of the previous
            // object is taken over.
            if (txt_use_next_ypos) {
                y = txt_next_ypos;
                txt_use_next_ypos = false;
            } else {
                y = txt_prev_y - (yalign[1] ? atof(yalign + 1) : 1.0) * txt_lineskip;
            }
            o->yfrac = txt_prev_yfrac;
        } else if (yalign[0] == 'k') {
            if (!txt_first) {
                y = 30;
            } else {
                // Looks for a free height over the whole list, whatever the kind of object. If
                // nothing stands at 50 or lower, 30 is used; otherwise the object goes 25 above
                // the highest, so heights of 30 and 55 give 80.
                double ymax = txt_first->pos[1], ymin = ymax;
                for (_txtString* p = txt_first; p; p = p->next) {
                    ymax = std::max(ymax, p->pos[1]);
                    ymin = std::min(ymin, p->pos[1]);
                }
                y = ymin > 50 ? 30 : ymax + 25;
            }
        } else if (yalign[0] == 'c') {
            y = number_after(yalign);
            o->yfrac = 0.5;
            y_centred = true;
        }
    }
    o->pos[0] = x, o->pos[1] = y, o->pos[2] = z;
    // A negative coordinate is counted from the right or top edge, except after a 'c' option,
    // where it means left of or below the centre. The test is on the caller's flags alone and
    // needs exactly TXT_WINDOW, so any further flag turns this off.
    if (flags == TXT_WINDOW) {
        if (x < 0 && !x_centred) o->xfrac = 1;
        if (y < 0 && !y_centred) o->yfrac = 1;
    }
    o->awake_time = (txt_awake_base == 1 ? if_cond_T0 : now) + txt_awake;
    o->hide_delay = txt_hide_delay;
    // Shifts the text so that its position marks the right end (1) or the middle (2): a width of
    // 60 moves it 60 or 30 to the left.
    if (txt_align == 1) o->offset[0] -= o->width;
    else if (txt_align == 2) o->offset[0] -= o->width / 2.0;
    // Runs before the new object is linked in, so it cannot match itself. At most one object with
    // the same flags and position goes, and the loop must stop there because p has been freed.
    if (txt_clobber)
        for (_txtString* p = txt_first; p; p = p->next)
            if (p->flags == o->flags && std::fabs(p->pos[0] - o->pos[0]) < 1e-5 &&
                std::fabs(p->pos[1] - o->pos[1]) < 1e-5 && std::fabs(p->pos[2] - o->pos[2]) < 1e-5) {
                txtDelete(p);
                break;
            }
    o->prev = txt_last;
    if (txt_last) txt_last->next = o;
    else txt_first = o;
    txt_last = o;
    txt_prev_y = y;
    txt_prev_yfrac = o->yfrac;
    if (!txt_hidden && !txt_batch) refreshWindow(0);
    return o;
}

void txtDelete(_txtString* o) {
    if (!o) return;
    if (o->prev) o->prev->next = o->next;
    else txt_first = o->next;
    if (o->next) o->next->prev = o->prev;
    else txt_last = o->prev;
    free_object(o);
    request_redisplay();
}

// Deletes just the first object whose text begins with the given text; an empty text therefore
// matches the first object in the list.
void txtDeleteMatch(const char* text) {
    const size_t n = strlen(text);
    for (_txtString* o = txt_first; o; o = o->next)
        if (strncmp(o->s, text, n) == 0) {
            txtDelete(o);
            break;
        }
    request_redisplay();
}

void txtDeleteGroup(const std::string& group) {
    for (;;) {
        // The search starts again from the head after each deletion, because the object found is
        // gone. The group must not be a reference to a listed object's own group string, which
        // would die with that object.
        _txtString* o = txt_first;
        while (o && o->group != group) o = o->next;
        if (!o) return;
        txtDelete(o);
    }
}

void txtDeleteGroup(int n) { txtDeleteGroup(std::to_string(n)); }

void txtDeleteEphemeral() {
    for (;;) {
        _txtString* o = txt_first;
        while (o && !(o->flags & TXT_EPHEMERAL)) o = o->next;
        if (!o) return;
        txtDelete(o);
    }
}

void txtGroupOnOffToggle(const char* which, const std::string& group, const char* mode) {
    const bool all = scom(which, "all");
    for (_txtString* o = txt_first; o; o = o->next) {
        if (!all && o->group != group) continue;
        // Any mode other than "on" and "toggle" disables. No redisplay is requested here, so the
        // caller has to see to that.
        if (scom(mode, "on")) o->flags &= ~TXT_DISABLED;
        else if (scom(mode, "toggle")) o->flags ^= TXT_DISABLED;
        else o->flags |= TXT_DISABLED;
    }
}

void txtUnselect(const std::string& group) {
    for (_txtString* o = txt_first; o; o = o->next)
        if (o->group == group) o->flags &= ~TXT_SELECTED;
}

void txtPushPop(bool push) {
    if (push) {
        // a line from outside pays for the styles it leaves pushed
        if (!charge_outside_memory(sizeof(TxtState))) return;
        TxtState s;
        memcpy(s.colour, txt_colour, sizeof s.colour);
        memcpy(s.fill_colour, txt_fill_colour, sizeof s.fill_colour);
        s.hide_delay = txt_hide_delay;
        s.fill = txt_fill;
        s.default_flags = txt_default_flags;
        s.group = txt_group;
        s.align = txt_align;
        s.silent = txt_silent;
        s.select = txt_select;
        s.fixed_width = txt_fixed_width;
        s.awake = txt_awake;
        s.awake_base = txt_awake_base;
        s.depth = txt_depth;
        s.font = txtFont;
        s.expire = txt_expire;
        s.lineskip = txt_lineskip;
        memcpy(s.voffset, txt_voffset, sizeof s.voffset);
        stateStack.push_back(s);
        return;
    }
    if (stateStack.empty()) {
        complain("nothing to pop");
        return;
    }
    const TxtState& s = stateStack.back();
    memcpy(txt_colour, s.colour, sizeof s.colour);
    memcpy(txt_fill_colour, s.fill_colour, sizeof s.fill_colour);
    txt_hide_delay = s.hide_delay;
    txt_fill = s.fill;
    txt_default_flags = s.default_flags;
    txt_group = s.group;
    txt_align = s.align;
    txt_silent = s.silent;
    txt_select = s.select;
    txt_fixed_width = s.fixed_width;
    txt_awake = s.awake;
    txt_awake_base = s.awake_base;
    txt_depth = s.depth;
    txtFont = s.font;
    txt_expire = s.expire;
    txt_lineskip = s.lineskip;
    memcpy(txt_voffset, s.voffset, sizeof s.voffset);
    stateStack.pop_back();
}

void txtPopup(const char* text, int x, int y) {
    const bool first = !txt_popup;
    if (first) txt_popup = new _txtString;
    // the popup shows the caller's text, which outlives it; it is never freed here
    txt_popup->s = const_cast<char*>(text);
    txt_popup->expire_time = txt_clock() + txt_expire;
    if (!text) return;
    txt_blend_needed = true;
    txt_popup->font = BitmapFont::helvetica_18;
    txt_popup->pos[0] = x;
    // The pointer's y counts down from the top while positions count up from the bottom: in a view
    // 600 high, y = 200 becomes 410.2, a little above the pointer.
    txt_popup->pos[1] = txt_view_height() + 10.2 - y;
    txt_popup->pos[2] = 0.05;
    txt_popup->width = txt_text_width(txt_popup->font, text);
    txt_popup->offset[0] = -txt_popup->width / 2.0;
    txt_popup->offset[1] = txt_popup->offset[2] = 0;
    // Fill, colours and margins are set once, when the popup is made. The margins need the font,
    // which is why they come after it is assigned.
    if (first) {
        set_margins(txt_popup);
        txt_popup->flags = TXT_WINDOW | TXT_FILL;
        txt_popup->fill_colour[0] = txt_popup->fill_colour[1] = txt_popup->fill_colour[2] = 1;
        txt_popup->fill_colour[3] = 0.7;
        txt_popup->colour[3] = 1;
    }
}

// Gives the origin when no object has this id. Only the stored position is converted; alignment
// offset and edge fractions play no part.
void txt_get_location(double out[3], int id) {
    out[0] = out[1] = out[2] = 0;
    for (_txtString* o = txt_first; o; o = o->next)
        if (o->id == id) {
            unproject(out, o->pos);
            return;
        }
}

void recolour_txt(double r, double g, double b) {
    for (_txtString* o = txt_first; o; o = o->next) set_rgba(o->colour, r, g, b, 1);
}

// ---- buttons and actions

void txtExec(_txtString* o) {
    // Selection is settled before the action runs, since the object may no longer exist
    // afterwards. Selecting clears the rest of the group first, so one object of a group stays
    // selected.
    if (!o || !o->action) return;
    if (o->flags & TXT_SELECT) {
        for (_txtString* p = txt_first; p; p = p->next)
            if (p->group == o->group) p->flags &= ~TXT_SELECTED;
        o->flags |= TXT_SELECTED;
        par_dirty = 1;
    }
    txt_last_activity = txt_clock();
    // the action may delete this very object: run a copy
    std::string line = o->action;
    // The flag is read beforehand for the same reason. par_silent is put back only for a silent
    // object, so an ordinary action that changes it keeps its effect.
    const bool silent = (o->flags & TXT_SILENT) != 0;
    const int saved_silent = par_silent;
    if (silent) par_silent = 1;
    run_line(line.data());
    if (silent) par_silent = saved_silent;
    if (par_dirty) refresh_view_window();
}

void txtExec(const char* text, const std::string& group) {
    for (_txtString* o = txt_first; o; o = o->next)
        if (o->group == group && strcmp(o->s, text) == 0) {
            txtExec(o);
            return;
        }
}

// Clicks the first object whose text matches without regard to case; "\_" in the label stands for
// a blank, so Next\_knot finds "Next knot". The group counts only when npar is 3. It returns
// straight after txtExec because the action may have changed the list being walked.
void txtClickOn(const char* label, const std::string& group, int npar) {
    std::string want;
    for (const char* c = label; *c; c++) {
        if (c[0] == '\\' && c[1] == '_') {
            want += ' ';
            c++;
        } else {
            want += *c;
        }
    }
    if (par_verbose >= 3 && npar == 3) output_it(">>%s<< is the group! \n", group.c_str());
    for (_txtString* o = txt_first; o; o = o->next) {
        if (strcasecmp(o->s, want.c_str()) != 0) continue;
        if (npar == 3 && o->group != group) continue;
        if (npar == 3) txtUnselect(group);
        txtExec(o);
        return;
    }
    std::string message = "!no button with label `" + want + "' in group " + (npar == 2 ? std::string() : group);
    complain(message.c_str());
}

void txtEnable(char mode, const char* what) {
    int bit;
    if (scom(what, "fill")) bit = TXT_FILL;
    else if (scom(what, "select")) bit = TXT_SELECT;
    else {
        complain("!unknown option `%s'", what);
        return;
    }
    for (_txtString* o = txt_first; o; o = o->next) {
        // Mode 'd' clears the bit and any other letter sets it, on the objects present now;
        // objects made later follow txt_fill and txt_select.
        if (mode == 'd') o->flags &= ~bit;
        else o->flags |= bit;
    }
    request_redisplay();
}

// Works on the newest object and returns true only for "ypos", which needs no object and merely
// prepares the next 'a' placement.
bool txtSet(const char* what, double value) {
    _txtString* o = txt_last;
    if (scom(what, "name") || scom(what, "lastloaded")) {
        const char* name = scom(what, "name") ? knot_name : last_file_loaded;
        if (!name) {
            complain("!knot is not named");
            return false;
        }
        if (o) {
            replace_text(o, copy_text(name));
            request_redisplay();
        }
    } else if (scom(what, "xinginfo") || scom(what, "dowker")) {
        if (!o) {
            complain("!no txt objects to set");
            return false;
        }
        const bool dowker = scom(what, "xinginfo") == 0;
        char* buffer = static_cast<char*>(calloc(dowker ? txt_dowker_size : txt_xinginfo_size, 1));
        // The old text is replaced before the new buffer is registered. The other way round,
        // unregister_text would see the fresh flag or pointer and cancel the registration at once.
        replace_text(o, buffer);
        if (dowker) {
            o->flags |= TXT_DOWKER;
            set_dowker_code_for_display(buffer);
        } else {
            xinginfo_text = buffer;
            set_xinginfo_for_display(buffer);
        }
    } else if (scom(what, "ypos")) {
        txt_next_ypos = value;
        txt_use_next_ypos = true;
        txt_prev_yfrac = value >= 0 ? 0 : 1;
        return true;
    } else if (scom(what, "selected")) {
        if (o) o->flags |= TXT_SELECTED;
    } else if (scom(what, "NDbuild")) {
        if (o) {
            txtSetToNDbuild();
            request_redisplay();
        }
    }
    return false;
}

void txtSetToNDbuild() {
    if (!txt_last) return;
    char text[128];
    snprintf(text, sizeof text, "Nodarium Version %.4f (build %d%s)", static_cast<double>(nodarium_version_number),
             nodarium_build_number, "");
    replace_text(txt_last, copy_text(text));
}

void replace_button(const char* old_label, const char* new_label, const char* action) {
    if (par_verbose >= 2)
        output_long_text(std::string("replacing `") + old_label + "' button with `" + new_label + "' with action `" +
                         action + "'\n");
    for (_txtString* o = txt_first; o; o = o->next) {
        if (strcmp(o->s, old_label) != 0) continue;
        replace_text(o, copy_text(new_label));
        free(o->action);
        o->action = copy_text(action);
        o->width = txt_text_width(o->font, o->s);
        if (o->fixed_width > 0) {
            o->centre_shift = (o->fixed_width - o->width) / 2;
            o->width = static_cast<int>(o->fixed_width);
        } else {
            // Clears what an earlier fixed width may have left, so that the new label starts at
            // the object's position.
            o->centre_shift = 0;
        }
        return;
    }
    output_it("no button found with label `%s'\n", old_label);
}

// ---- pointer input

bool txt_mouse_up_down(int button, int state, int x, int y) {
    double px = 0, py = 0;
    if (enable_view_subwindows && in_cpanel(px, py, button, state, x, y)) return true;
    if (!txt_have_buttons || txt_hidden) return false;
    txt_last_activity = txt_clock();
    const double W = txt_view_width(), H = txt_view_height(), yy = H - y;
    for (_txtString* o = txt_first; o; o = o->next) {
        if (!o->action || (o->flags & (TXT_WINDOW | TXT_DISABLED)) != TXT_WINDOW) continue;
        // The position is an offset from a fraction of the view: in a width of 800, xfrac 1 and
        // pos -100 give 700, and this follows the right edge when the window is resized.
        const double ax = W * o->xfrac + o->pos[0] + o->offset[0], ay = H * o->yfrac + o->pos[1] + o->offset[1];
        const bool hit = x > ax - o->pad_left && yy > ay - o->pad_bottom && x < ax + o->width + o->pad_right &&
                         yy < ay + o->pad_top;
        if (!hit) continue;
        if (state == 0) {
            txt_pressed_id = o->id;
            return true;
        }
        if (o->id == txt_pressed_id) {
            txtExec(o);
            return true;
        }
    }
    txt_pressed_id = 0;
    return false;
}

void txt_mouse_move(int, int) {
    txt_last_activity = txt_clock();
    if (txt_cursor_hidden) {
        txt_cursor_hidden = false;
        set_cursor(0, 1);
    }
}

// Converts a window position into panel units and tells whether it lies on the panel. With offset
// 100 and scale 2, x = 300 gives 100. A press also records the state that txt_mouse_drag starts
// from.
bool in_cpanel(double& px, double& py, int button, int state, int x, int y) {
    const WindowInfo& cp = window_info[1];
    const double Wp = cp.xmax - cp.xmin, Hp = cp.ymax - cp.ymin;
    py = ((txt_view_height() - y) - cpanel_yoffset) / cpanel_scale;
    if (py < 0 || py > Hp) return false;
    px = (x - cpanel_xoffset) / cpanel_scale;
    if (px < 0 || px > Wp) return false;
    if (state == 1) {
        if (subwindow_whattodo != 0) {
            cave_cpanel_button_up_down(button, 1, px, py);
            refreshWindow(0);
            par_dirty = 1;
        }
        return true;
    }
    cpanel_scale_down = cpanel_scale;
    cpanel_xoffset_down = cpanel_xoffset;
    cpanel_yoffset_down = cpanel_yoffset;
    cpanel_xval_down = px;
    cpanel_yval_down = py;
    subwindow_xmouse_down = x;
    subwindow_ymouse_down = y;
    // Button 0 first tries the widgets; a press that none of them takes moves the panel, as button
    // 1 does. Button 2 scales.
    if (button == 2) subwindow_whattodo = 3;
    else if (button == 1) subwindow_whattodo = 2;
    else if (button == 0) subwindow_whattodo = cave_cpanel_button_up_down(0, 0, px, py) ? 1 : 2;
    return true;
}

void txt_mouse_drag(int x, int y) {
    const WindowInfo& cp = window_info[1];
    const double Wp = cp.xmax - cp.xmin, Hp = cp.ymax - cp.ymin;
    switch (subwindow_whattodo) {
    case 0: return;
    case 1:
        cave_cpanel_drag((x - cpanel_xoffset) / cpanel_scale, (txt_view_height() - y - cpanel_yoffset) / cpanel_scale);
        break;
    case 2:
        cpanel_xoffset = cpanel_xoffset_down + (x - subwindow_xmouse_down);
        // The difference is reversed against the line above because window y grows downwards and
        // the offset upwards.
        cpanel_yoffset = cpanel_yoffset_down + (subwindow_ymouse_down - y);
        break;
    case 3: {
        // A motion of 300 pixels to the right doubles the scale and 300 to the left halves it. The
        // offsets then keep the pressed point still: point 50 at offset 100 and scale 2 lies at
        // 200, and at scale 4 the offset becomes 0, which is 200 again.
        const double s = cpanel_scale_down * std::pow(2.0, (x - subwindow_xmouse_down) / 300.0);
        cpanel_xoffset = cpanel_xoffset_down + cpanel_xval_down * (cpanel_scale_down - s);
        cpanel_yoffset = cpanel_yoffset_down + cpanel_yval_down * (cpanel_scale_down - s);
        cpanel_scale = s;
        cpanel_set_to_redraw(Wp * s, Hp * s);
        break;
    }
    default: break;
    }
    refreshWindow(0);
}

// ---- the crossing labels

void txt_dowker(bool open) {
    // Brackets the making of the crossing labels. Batch mode comes first so that deleting the old
    // labels causes no redisplays, and the push comes before the group changes so that the closing
    // call brings back the caller's group, font and alignment.
    if (open) {
        txt_batch = true;
        txtPushPop(true);
        txtDeleteGroup(std::string(txt_xing_group));
        txt_group = txt_xing_group;
    } else {
        txtPushPop(false);
        txt_batch = false;
    }
}

void txt_dowker(double x, double y, int sign, double angle, int value) {
    // Hiding keeps txt_add_new from refreshing after each label, even outside a batch. This value
    // is restored here; the font, fill, selection and alignment changed below come back only with
    // the closing pop.
    const int hidden = txt_hidden;
    txt_hidden = 1;
    txtFont = BitmapFont::helvetica_12;
    txt_select = txt_fill = false;
    txt_align = 2;
    char text[32] = "";
    if (!show_lktwwr) snprintf(text, sizeof text, "%d", std::abs(value));
    // The number goes 18 pixels from the crossing along the angle and the sign a quarter turn
    // further: at angle 0 they stand at (x + 18, y) and (x, y + 18). A value of -14 is shown as
    // 14, and as an empty text while show_lktwwr is on.
    if (x > 0 && y > 0) {
        txt_add_new(TXT_WINDOW, 0, 0, text, "", x + 18 * std::cos(angle), y + 18 * std::sin(angle), txt_depth,
                    nullptr, nullptr);
        txt_add_new(TXT_WINDOW, 0, 0, sign == 1 ? "+" : "-", "", x + 18 * std::cos(angle + M_PI / 2),
                    y + 18 * std::sin(angle + M_PI / 2), txt_depth, nullptr, nullptr);
    }
    txt_hidden = hidden;
}

void txt_dowker(int lk, int tw, int wr) {
    char text[80];
    // The arguments are twice the numbers shown, so 6 prints as 3. If any of the three is odd, its
    // half is not whole and a question mark replaces the line.
    if ((lk | tw | wr) & 1) snprintf(text, sizeof text, "?\n");
    else snprintf(text, sizeof text, "Lk = %d, Tw = %d, Wr = %d\n", lk >> 1, tw >> 1, wr >> 1);
    txtFont = BitmapFont::helvetica_18;
    set_rgba(txt_colour, 1, 1, 1, 1);
    txt_add_new(TXT_WINDOW, 0, 0, text, "", txt_view_width() / 2.0, 108, txt_depth, nullptr, nullptr);
}

namespace {
// ephemeral txt objects describe the knot they were made for
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(txtDeleteEphemeral), true);
}  // namespace
