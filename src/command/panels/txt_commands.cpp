// txt_commands.cpp — the `txt` command: makes, changes, groups, lists and deletes txt objects and changes the
// txt settings. Option words match on their first four characters.
#include "command/panels/txt_commands.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "foundation/line_runner.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/timer.h"
#include "invariants/linking.h"
#include "model/arrays.h"
#include "panels/txt.h"
#include "scene/stereo.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"

namespace {
// the longest line a label file gives one label
constexpr int label_line_limit = 107;

// Turns `txt` lines into changes of the txt objects and of the settings used for new ones. txt
// tests the option words in order and calls a helper or sets a variable; words that match no
// option end in new_object, which makes a label. This comparison looks at four characters at most,
// so "color" matches "colour", while a shorter option such as "pop" must match whole because its
// terminator is compared too. Actions attached to labels first pass the gate, and redraws are held
// back while txt_batch is set.
bool four(const char* word, const char* option) { return strncmp(word, option, 4) == 0; }

bool is_number_type(unsigned char type) { return type == PAR_INT || type == PAR_REAL; }

// a label's action runs when the label is clicked, long after the line from outside that made it has ended
bool action_refused(const char* action) {
    // A null action or one of fewer than two characters counts as no action, so the gate is not
    // asked and a plain label can still be made.
    return action && strlen(action) >= 2 && refused_by_gate("txt", "make buttons");
}

void redisplay_unless_batch() {
    if (!txt_batch) refreshWindow(0);
}

// Redraws only when the value really changes, so a repeated `txt on` costs nothing.
void set_hidden(int value) {
    const int was = txt_hidden;
    txt_hidden = value;
    if (was != txt_hidden) redisplay_unless_batch();
}

void txtSetFont(int n, int count) {
    static const BitmapFont fonts[7] = {BitmapFont::times_10,     BitmapFont::times_24,     BitmapFont::helvetica_10,
                                        BitmapFont::helvetica_12, BitmapFont::helvetica_18, BitmapFont::fixed_8x13,
                                        BitmapFont::fixed_9x15};
    // count is the number of words after `font`; a bare `txt font` leaves the font alone. Valid
    // numbers index the table directly, so `txt font 3` picks helvetica_12.
    if (count <= 0) return;
    if (n < 0 || n > 6) {
        complain("!invalid number, use from 0 to 6");
        return;
    }
    txtFont = fonts[n];
}

// Measures the text in the current font and keeps the result as the fixed width, so a later font
// change does not alter it. With "?" as the last word the width is printed and nothing is stored;
// empty text stores -1.08 in place of a measurement.
void set_phantom(const char* text, const char* word, int npar) {
    const int w = txt_text_width(txtFont, text);
    if (npar == 3 && strcmp(word, "?") == 0) {
        output_it("%f\n", static_cast<double>(w));
        return;
    }
    txt_fixed_width = text[0] ? w : -1.08;
}

// Gives each existing object its own hide delay. No number uses 5.2 for both bounds, one number
// serves as both, and two numbers form a range: `txt hideall 2 6` draws a separate value between 2
// and 6 for each object.
void set_hideall(double a, double b, int npar) {
    const double lo = npar < 2 ? 5.2 : a;
    const double hi = npar >= 3 ? b : lo;
    for (_txtString* o = txt_first; o; o = o->next) o->hide_delay = rand_real(lo, hi);
}

void txtList(const std::string&) {
    char head[160];
    for (_txtString* o = txt_first; o; o = o->next) {
        // Text and action have no length limit here, so they are joined as std::string; only the
        // numbers go through the fixed buffer, where snprintf cuts them off at its size.
        std::string line = std::to_string(o->id) + "/" + o->group + ": >" + o->s + "< ";
        snprintf(head, sizeof head, "(%f, %f, %f) %d %d %.2f ", o->pos[0], o->pos[1], o->pos[2], o->flags, o->width,
                 o->yfrac);
        line += head;
        line += std::string(">") + (o->action ? o->action : "") + "<\n";
        output_long_text(line);
    }
}

void txtListButtons(const std::string&) {
    for (_txtString* o = txt_first; o; o = o->next)
        if (o->action) output_long_text(std::string(o->s) + "|" + o->action + "\n");
}

// a colour option: the words after the option word give a colour by name or by numbers
void set_colour_option(const char* option, char words[][command_word_size], double* reals, int npar) {
    double rgba[4] = {0, 0, 0, txt_alpha};
    double rgb[3];
    // npar includes the option word: 2 is a name, 3 a name and alpha, 4 three numbers, 5 three
    // numbers and alpha. In `txt colour red 0.5` the alpha is words[3] and so reals[2]. Without an
    // alpha txt_alpha is used.
    switch (npar) {
    case 2:
    case 3:
        // An unknown name returns before anything is written, so the old colour stays.
        if (!get_colour_by_name(words[2], rgb)) return;
        rgba[0] = rgb[0], rgba[1] = rgb[1], rgba[2] = rgb[2];
        if (npar == 3) rgba[3] = reals[2];
        break;
    case 4:
    case 5:
        rgba[0] = reals[1], rgba[1] = reals[2], rgba[2] = reals[3];
        if (npar == 5) rgba[3] = reals[4];
        break;
    default: complain("!wrong number of arguments"); return;
    }
    // In anaglyph drawing the colour becomes the grey of its mean: 0.9, 0.3, 0 gives 0.4 in all
    // three places.
    if (anaglyph_drawing) rgba[0] = rgba[1] = rgba[2] = (rgba[0] + rgba[1] + rgba[2]) / 3;
    // The flag is only ever raised here; setting an opaque colour later does not lower it, since
    // another colour may still need blending.
    if (rgba[3] != 1) txt_blend_needed = true;
    // The first letter chooses the target, and for the two options in "s" the second letter parts
    // "sfcolour" from "scolour". The caller lets no other first letters through.
    double* target = option[0] == 'c'   ? txt_colour
                     : option[0] == 'b' ? txt_border_colour
                     : option[0] == 'f' ? txt_fill_colour
                     : option[1] == 'f' ? txt_sel_fill_colour
                                        : txt_sel_colour;
    memcpy(target, rgba, sizeof rgba);
}

void set_switch(const char* option, const char* word, int npar) {
    const bool subwindows = four(option, "subw");
    // enable_view_subwindows is not a bool, so it is copied into in_view, changed through the same
    // pointer as the others and written back below.
    bool in_view = enable_view_subwindows != 0;
    // The last choice is taken without a test, so a new switch added in txt needs its own branch
    // here or it would change txt_auto_hide.
    bool* setting = four(option, "bord")   ? &txt_border
                    : four(option, "fill") ? &txt_fill
                    : four(option, "sele") ? &txt_select
                    : subwindows           ? &in_view
                                           : &txt_auto_hide;
    if (subwindows && !txt_batch) refresh_view_window();
    // A word other than on, off or toggle, or a missing one, leaves the setting as it was.
    if (npar == 2) {
        if (strcmp(word, "on") == 0) *setting = true;
        else if (strcmp(word, "off") == 0) *setting = false;
        else if (scom(word, "toggle")) *setting = !*setting;
    }
    if (subwindows) enable_view_subwindows = in_view ? 1 : 0;
    // This runs after any of the switches while auto-hide is on, not just after `autohide`, and
    // restarts the countdown. The view window is selected first so that the motion callback goes
    // to it.
    if (txt_auto_hide) {
        select_view_window();
        graphics().set_passive_motion_callback(txt_mouse_move);
        txt_last_activity = txt_clock();
        txt_cursor_timeout = txt_hide_delay;
    }
}

void lktwwr_hack_label() {
    // The buffer is allocated on first use and kept for later calls.
    if (!lktwwr_hack) lktwwr_hack = static_cast<char*>(calloc(txt_hack_size, 1));
    if (number_of_components == 2) {
        par_silent = 1;
        // The order matters: "save |h" comes before "keep 0" and "load |h" comes last, so "writhe"
        // runs between the saving and the loading. The two numbers are read only after the whole
        // list has run.
        for (const char* command : {"lnknum", "save |h", "keep 0", "writhe", "load |h"}) {
            char line[32];
            snprintf(line, sizeof line, "%s", command);
            run_line(line);
        }
        par_silent = 0;
        snprintf(lktwwr_hack, txt_hack_size, "Lk = %d, Tw = ?, Wr = %d", lktwwr_hack_lk, lktwwr_hack_wr);
    } else {
        snprintf(lktwwr_hack, txt_hack_size, "must have two components");
    }
    char line[160];
    // This goes back into txt as a new line: "c" matches no option, so new_object receives "c" and
    // 60 as the position words and the quoted message as the text.
    snprintf(line, sizeof line, "txt c 60 \"%s\"", lktwwr_hack);
    run_line(line);
}

// Makes one label per line of the file in words[4]. The first takes the position given in the
// command; the later ones keep the horizontal words but pass 0 and "a" for the vertical.
void labels_from_file(char words[][command_word_size], double* reals) {
    FILE* stream = nullptr;
    if (!open_file(words[4], "r", &stream)) return;
    char line[label_line_limit + 1];
    bool first = true;
    // c is an int so that EOF differs from every character, and it starts at 0 so that the loop is
    // entered.
    int c = 0;
    while (c != EOF) {
        int n = 0;
        while ((c = fgetc(stream)) != EOF && c != '\n') {
            // Characters past the limit are read and dropped, so a line of 120 keeps 107 and the
            // next label still starts at the next line. The buffer has one more place for the
            // terminator.
            if (n < label_line_limit) line[n++] = static_cast<char>(c);
        }
        // Ends without an extra label when the file closes with a newline. A last line without one
        // still makes a label, and an empty line inside the file makes a label with empty text.
        if (c == EOF && n == 0) break;
        line[n] = 0;
        if (first) txt_add_new(TXT_WINDOW, 0, 0, line, "", reals[0], reals[1], txt_depth, words[1], words[2]);
        else txt_add_new(TXT_WINDOW, 0, 0, line, "", reals[0], 0, txt_depth, words[1], "a");
        first = false;
    }
    fclose(stream);
}

void new_object(char words[][command_word_size], double* reals, unsigned char* types, int npar) {
    // Three leading numbers and a text make a point in space. This is tested first, so `txt 10 20
    // 30 go` is a point labelled "go", not a window label "30" with the action "go".
    if (npar >= 4 && is_number_type(types[0]) && is_number_type(types[1]) && is_number_type(types[2])) {
        if (action_refused(words[5])) return;
        txt_add_new(TXT_POINT, 0, 0, words[4], words[5], reals[0], reals[1], reals[2], nullptr, nullptr);
        return;
    }
    if (npar < 3) {
        complain("!unknown option `%s'", words[1]);
        return;
    }
    char* text = words[3];
    const size_t n = strlen(text);
    // Text wrapped in single quotes loses all of them, inner ones too: 'don't' becomes dont. The
    // copy is made in place, which works because out never passes c.
    if (n >= 3 && text[0] == '\'' && text[n - 1] == '\'') {
        char* out = text;
        for (const char* c = text; *c; c++)
            if (*c != '\'') *out++ = *c;
        *out = 0;
    }
    if (action_refused(words[4])) return;
    txt_add_new(TXT_WINDOW, 0, 0, text, words[4], reals[0], reals[1], txt_depth, words[1], words[2]);
}
}  // namespace

void txt(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // Without graphics, or in vj_mode, the whole command is ignored silently, settings included.
    if (!doing_graphics || vj_mode) return;
    const char* w1 = words[1];
    const char* w2 = words[2];
    const char* w3 = words[3];
    if (four(w1, "init")) {
        if (npar == 1) {
            const int was = txt_hidden;
            txt_init();
            // txt_init may change the hidden state, so the redraw depends on comparing it before
            // and after.
            if (was != txt_hidden) redisplay_unless_batch();
        }
    } else if (four(w1, "bcomp") || four(w1, "ecomp")) {
        if (action_refused(words[4])) return;
        txt_add_new(w1[0] == 'b' ? TXT_BCOMP : TXT_ECOMP, ints[1], 0, w3, words[4], 0, 0, 0, nullptr, nullptr);
    } else if (four(w1, "bead")) {
        if (action_refused(words[4])) return;
        txt_add_new(TXT_BEAD, 0, reals[1], w3, words[4], 0, 0, 0, nullptr, nullptr);
    } else if (four(w1, "colour") || four(w1, "bcolour") || four(w1, "fcolour") || four(w1, "scolour") ||
               four(w1, "sfcolour")) {
        set_colour_option(w1, words, reals, npar);
    } else if (four(w1, "recolour")) {
        double rgb[3];
        if (get_colour_by_name(words[2], rgb)) recolour_txt(rgb[0], rgb[1], rgb[2]);
    } else if (four(w1, "replace") && npar == 4) {
        // The gate is asked whatever the length of the words, unlike in action_refused.
        if (refused_by_gate("txt", "make buttons")) return;
        replace_button(w2, w3, words[4]);
    } else if (four(w1, "border") || four(w1, "fill") || four(w1, "select") || four(w1, "subwindows") ||
               four(w1, "autohide")) {
        set_switch(w1, w2, npar);
    } else if (strcmp(w1, "hideall") == 0) {
        // This exact test must stand before the `hide` one, which would also match "hideall" by
        // its first four letters. The activity time is reset after the delays are drawn, so they
        // count from now.
        set_hideall(reals[1], reals[2], npar);
        txt_last_activity = txt_clock();
    } else if (four(w1, "hide")) {
        // A bare `txt hide` keeps the delay and only restarts the countdown.
        if (npar >= 2) txt_hide_delay = reals[1];
        txt_last_activity = txt_clock();
    } else if (four(w1, "awake")) {
        // A leading letter means the starting point is being chosen, anything else is the number
        // of seconds; an unknown word returns before the report below.
        if (npar == 2 && isalpha(static_cast<unsigned char>(w2[0]))) {
            if (scom(w2, "timer")) txt_awake_base = 1;
            else if (scom(w2, "create")) txt_awake_base = 0;
            else {
                complain("!unknown option `%s'", w2);
                return;
            }
        } else if (npar >= 2) {
            txt_awake = reals[1];
        }
        if (par_verbose) {
            char line[96];
            snprintf(line, sizeof line, "awake time is %.1f seconds after %s\n", txt_awake,
                     txt_awake_base ? "timer" : "create");
            output_it(line);
        }
    } else if (four(w1, "hspace")) {
        if (npar > 1) txt_hspace = reals[1];
        output_it("hspace is %f\n", txt_hspace);
    } else if (four(w1, "voffset")) {
        txt_voffset[0] = reals[1], txt_voffset[1] = reals[2], txt_voffset[2] = reals[3];
        // The flag joins the defaults along with the offset, and no option here removes it again.
        txt_default_flags |= TXT_VOFFSET;
    } else if (four(w1, "hack")) {
        lktwwr_hack_label();
    } else if (four(w1, "expire")) {
        if (npar > 1) txt_expire = reals[1];
        if (par_verbose >= 2) {
            char period[time_period_size];
            get_time_period(period, txt_expire);
            output_it("txt objects expire %s after creation\n", period);
        }
    } else if (strcmp(w1, "on") == 0) {
        set_hidden(0);
    } else if (four(w1, "off")) {
        set_hidden(1);
    } else if (four(w1, "toggle")) {
        set_hidden(txt_hidden == 0 ? 1 : 0);
    } else if (four(w1, "right")) {
        txt_align = 1;
    } else if (four(w1, "left")) {
        txt_align = 0;
    } else if (four(w1, "centre")) {
        txt_align = 2;
    } else if (four(w1, "depth")) {
        txt_depth = reals[1];
    } else if (four(w1, "list")) {
        txtList(w2);
    } else if (four(w1, "buttons")) {
        txtListButtons(w2);
    } else if (four(w1, "push")) {
        txtPushPop(true);
    } else if (four(w1, "pop")) {
        txtPushPop(false);
    } else if (four(w1, "delete") && npar == 2 && scom(w2, "first")) {
        txtDelete(txt_first);
    } else if (four(w1, "delete") && npar == 2 && scom(w2, "last")) {
        txtDelete(txt_last);
    } else if (four(w1, "delete") && npar == 2 && scom(w2, "all")) {
        while (txt_first) txtDelete(txt_first);
    } else if (four(w1, "click") && (npar == 2 || npar == 3)) {
        txtClickOn(w2, w3, npar);
    } else if (four(w1, "delete") && npar == 2) {
        // first, last and all were caught above, so a label matching one of those words has to be
        // deleted with the longer form, such as `txt delete match all`.
        txtDeleteMatch(w2);
    } else if (four(w1, "delete") && npar == 3 && scom(w2, "match")) {
        txtDeleteMatch(w3);
    } else if (four(w1, "delete") && npar == 3 && scom(w2, "group")) {
        txtDeleteGroup(std::string(w3));
        redisplay_unless_batch();
    } else if (four(w1, "unselect") && npar == 3 && scom(w2, "group")) {
        txtUnselect(w3);
        redisplay_unless_batch();
    } else if (four(w1, "enable") || four(w1, "disable")) {
        txtEnable(w1[0], w2);
    } else if (four(w1, "font")) {
        txtSetFont(ints[1], npar - 1);
    } else if (four(w1, "space") && npar == 2) {
        txtSpace = w2[0];
    } else if (four(w1, "lineskip")) {
        if (npar == 2) txt_lineskip = reals[1];
        else output_it("lineskip is %f\n", txt_lineskip);
    } else if (four(w1, "group") && npar >= 1 && npar <= 3) {
        // One word reports the current group, two make w2 the current group, and three pass w2 and
        // the action word w3 on to switch a group.
        if (npar == 1) {
            output_long_text("group " + txt_group + "\n");
        } else if (npar == 2) {
            txt_group = w2;
        } else {
            txtGroupOnOffToggle(w2, w2, w3);
            redisplay_unless_batch();
        }
    } else if (strcmp(w1, "set") == 0) {
        txtSet(w2, reals[2]);
    } else if (four(w1, "clobber")) {
        txt_clobber = ints[1] != 0;
    } else if (four(w1, "silent")) {
        txt_silent = ints[1] != 0;
    } else if (four(w1, "xing")) {
        if (scom(w2, "toggle")) txt_dowker_show_xings = !txt_dowker_show_xings;
        else txt_dowker_show_xings = ints[1] != 0;
        // Switching the crossings off also deletes the labels of their group, so none stay behind.
        if (!txt_dowker_show_xings) txtDeleteGroup(std::string(txt_xing_group));
    } else if (four(w1, "alpha")) {
        txt_alpha = reals[1];
    } else if (npar == 4 && strcmp(w3, "file") == 0) {
        // The form `txt X Y file NAME` is tested by its third word, so the option words above take
        // precedence over it.
        labels_from_file(words, reals);
    } else if (four(w1, "exec")) {
        if (npar < 2) complain("!wrong number of arguments");
        else txtExec(w2, w3);
    } else if (four(w1, "phantom")) {
        set_phantom(w2, w3, npar);
    } else {
        // Has to stay last: position words are free text, and only what no option claimed is read
        // as a new label.
        new_object(words, reals, types, npar);
    }
}

void DISPATCH_txt() { commandDispatch::addCallback("txt", txt); }
