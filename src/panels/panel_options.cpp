// panel_options.cpp — the bodies of the `panel` options: colours, memo, move, click, update, info.
#include "panels/panel_options.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <string>

#include "panels/control_panel_ps.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "panels/control_panel.h"
#include "panels/panel_mouse.h"
#include "panels/panel_set.h"
#include "panels/toolkit.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"

namespace {

// Carries out the panel options by changing shared state: the packed colour globals, the linked
// list of panel objects and the remembered subpanel masks. Colour changes go into the globals
// first and are then passed on to the widgets, while one table drives both writing and inverting
// the colours. Moving buttons and re-reading sliders walk the full object list, but clicking and
// listing walk only the visible one. Words that name a panel pass through panel_number, so a bad
// name stops the option before anything is changed.
struct PanelColourEntry {
    const char* name;
    // Points at the live global, so the table yields the current colour when written and lets
    // invert_colour change it in place. Each name here must also be accepted by
    // set_control_panel_colour, or the written line cannot be applied again.
    int* colour;
};
// the colour file's lines, in order
const PanelColourEntry colour_file_entries[] = {
    {"svalue", &cpanel_svalue_colour},   {"sbox", &cpanel_sbox_colour},
    {"sbutton", &cpanel_sbutton_colour}, {"label", &cpanel_label_colour},
    {"rbfill", &cpanel_rbfill_colour},   {"rbborder", &cpanel_rbborder_colour},
    {"press", &cpanel_press_colour},     {"high", &button_high_colour},
    {"low", &button_low_colour},         {"highlab", &button_high_label_colour},
    {"lowlab", &button_low_label_colour}, {"ghost", &cpanel_ghost_colour},
    {"bgcolour", &cpanel_background_colour},
};

}  // namespace

bool panel_number(const char* word, int preset, int* number) {
    *number = preset;
    // For a word of digits the lookup keeps the number already stored, which is why preset goes in
    // first and callers pass atoi of the same word. "5" gives 5; "99" gets through the lookup and
    // is refused by the range test below.
    if (!get_control_panel_by_name(word, number)) return false;
    if (*number < 0 || *number > 23) {
        complain("!Unknown control panel `%s'", word);
        return false;
    }
    return true;
}

// Red 0xff0000ff becomes cyan 0xffffff00. A second call restores the first value.
void invert_colour(int* colour) { *colour = int(unsigned(*colour) ^ 0xffffffu); }

void set_control_panel_colour(const char* name, const char* spec) {
    const int old_verbose = par_verbose;
    par_verbose = 0;
    // The destructor puts par_verbose back on every way out, including the early returns for "set"
    // and for a colour that is not recognised.
    struct Restore {
        int v;
        ~Restore() { par_verbose = v; }
    } restore{old_verbose};
    if (strcmp(name, "set") == 0) return;
    char text[command_word_size];
    snprintf(text, sizeof text, "%s", spec);
    int r, g, b;
    if (!get_colour_by_name(text, &r, &g, &b)) return;
    // Red sits in the lowest byte and alpha is forced to opaque: 255, 128, 0 packs to 0xff0080ff.
    const int c = int(0xff000000u | unsigned(b) << 16 | unsigned(g) << 8 | unsigned(r));
    // The name[0] test keeps an empty name from matching, so it ends in the complaint.
    auto is = [&](const char* k) { return name[0] && scom_igcase(name, k); };
    // The first match wins. Some names set several globals at once: "low" also sets the default
    // button colour, "blab" both label colours, and "button" the default, low and high colours.
    if (is("svalue")) cpanel_svalue_colour = c;
    else if (is("background") || is("bgcolor") || is("bgcolour"))
        cpanel_background_colour = current_control_panel_background_colour = c;
    else if (is("sbox")) cpanel_sbox_colour = c;
    else if (is("sbutton")) cpanel_sbutton_colour = c;
    else if (is("label")) cpanel_label_colour = c;
    else if (is("rbfill")) cpanel_rbfill_colour = c;
    else if (is("rbborder")) cpanel_rbborder_colour = c;
    else if (is("ghost")) cpanel_ghost_colour = c;
    else if (is("press")) cpanel_press_colour = c;
    else if (is("high")) button_high_colour = c;
    else if (is("low")) button_low_colour = default_button_colour = c;
    else if (is("highlab")) button_high_label_colour = c;
    else if (is("lowlab")) button_low_label_colour = c;
    else if (is("blab")) button_low_label_colour = button_high_label_colour = c;
    else if (is("button")) default_button_colour = button_low_colour = button_high_colour = c;
    else complain("!Unrecognized option `%s'.", name);
    // Buttons and slider knobs are drawn from colours held in their own records, so storing the
    // globals alone would leave them as they were.
    recolour_panel();
    refreshWindow(1);
}

void cpanel_write_colours_aux(FILE* f, const char* name, int colour) {
    const unsigned c = unsigned(colour);
    // Unpacks from the low byte up and drops alpha: 0xff0080ff is written as #ff8000.
    fprintf(f, "panel colour %s #%02x%02x%02x\n", name, c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

void cpanel_write_colours(const char* name) {
    if (strcmp(name, "-") == 0) {
        for (const PanelColourEntry& e : colour_file_entries) invert_colour(e.colour);
        recolour_panel();
        return;
    }
    std::string file = name;
    const size_t n = file.size();
    // The length test comes first because a shorter name would put the pointer before the start of
    // the string. "blue" becomes "blue.nds"; "Blue.NDS" is kept.
    if (n < 4 || strcasecmp(file.c_str() + n - 4, ".nds") != 0) file += ".nds";
    FILE* f = nullptr;
    if (!open_file(file.c_str(), "w", &f)) return;
    for (const PanelColourEntry& e : colour_file_entries) cpanel_write_colours_aux(f, e.name, *e.colour);
    // Buffered output can fail as late as the close, so success is reported only after fclose has
    // succeeded.
    if (fclose(f) != 0) return;
    char line[command_word_size + 64];
    snprintf(line, sizeof line, "Panel colour commands written to file `%s'.\n", file.c_str());
    output_it(line);
}

void write_panel_memo(FILE* f) {
    fprintf(f, "require cPanelTabLayout %d\n\n", control_panel_tab_layout);
    // Entries still at 1 are left out because open_control_panel starts them there; entry 9 starts
    // at 8 and is written whatever it holds. Masks are converted because the commands take bit
    // numbers.
    for (int i = 0; i < 32; i++)
        if (last_subpanel[i] != 1 || i == 9) fprintf(f, "panel lastsubpanel %d %d\n", i, inverse_shift(last_subpanel[i]));
    // No "panel set" line is written for these masks. Among them are Sketch (0x4), Edit (0x80) and
    // Celtic (0x800000), whose entry would start a program mode when the memo is run.
    switch (current_control_panel) {
    case 0x4: case 0x80: case 0x2000: case 0x4000: case 0x100000: case 0x800000:
        break;
    default:
        fprintf(f, "panel set %d %d\n", inverse_shift(current_control_panel), inverse_shift(current_control_subpanel));
    }
    fprintf(f, "panel memo 1\n");
}

void panel_save_settings(const char* folder) {
    if (!doing_graphics || !control_panel_opened || !folder || !panel_remember_settings) return;
    const std::string path = std::string(folder) + "/cpanelMemo.nds";
    if (writing_refused("writing the panel settings")) return;
    FILE* f = open_for_replacing(path.c_str(), "w");
    if (!f) return;
    write_panel_memo(f);
    close_file(f);
}

void panel_move(const char* label, const char* panel_name) {
    int n = 0;
    if (!panel_number(panel_name, atoi(panel_name), &n)) return;
    const size_t len = strlen(label);
    // The label is compared as a case-sensitive prefix, so "Sk" matches "Sketch" and an empty
    // label matches every button. The whole mask is replaced: for panel 5 it becomes 32, and the
    // button leaves any other panel it was on.
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->kind == panel_kind_button &&
            static_cast<ButtonObject*>(o->record)->high_label.compare(0, len, label) == 0)
            o->panel_mask = 1 << n;
}

void clickOnButtonByName(const char* label_word, int n) {
    if (!control_panel_on || !first_visible_panel_object) return;
    // a button that runs a command line reuses the decoder's words: keep the label apart
    const std::string wanted = label_word;
    const char* label = wanted.c_str();
    char line[command_word_size + 64];
    int k = 0;
    for (PanelObject* o = first_visible_panel_object; o; o = o->next_visible) {
        if (o->kind != panel_kind_button) continue;
        auto* b = static_cast<ButtonObject*>(o->record);
        // Here the whole label must match, unlike the prefix test in panel_move.
        if (label[0] && b->high_label != label) continue;
        snprintf(line, sizeof line, "%s at %.0f,%.0f\n", b->high_label.c_str(), b->x, b->y);
        output_it(line);
        // k counts matching buttons from 0, so n = 1 clicks the second one. The walk goes on
        // afterwards and lists the remaining matches.
        if (label[0] && k++ == n) {
            snprintf(line, sizeof line, "clicking on %s at %.0f,%.0f\n", b->high_label.c_str(), b->x, b->y);
            output_it(line);
            if (b->callback) b->callback(b->id);
        }
    }
}

void updatePanel(const char* panel_name) {
    int n = 0;
    const char* name = panel_name[0] ? panel_name : "main";
    // The number serves only as a check of the name: the loop below re-reads the sliders of all
    // panels, whichever one was named.
    if (!panel_number(name, atoi(name), &n) || !control_panel_opened) return;
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->kind == panel_kind_slider) set_slider_value(static_cast<SliderObject*>(o->record));
    refreshWindow(1);
}

void display_info_panel_objects(const char*, int, int) {
    output_it("List of visible panel objects:\n");
    long total = 0, total_rounded = 0;
    char line[400];
    for (PanelObject* o = first_visible_panel_object; o; o = o->next_visible) {
        char what[300];
        int size = 0;
        if (o->kind == panel_kind_slider) {
            auto* s = static_cast<SliderObject*>(o->record);
            snprintf(what, sizeof what, "SLIDER %s at ", s->label);
            size = s->record_size;
        } else if (o->kind == panel_kind_button) {
            auto* b = static_cast<ButtonObject*>(o->record);
            snprintf(what, sizeof what, "BUTTON %.100s/%.100s at ", b->high_label.c_str(), b->low_label.c_str());
            size = b->record_size;
        } else {
            auto* r = static_cast<RadioButtonObject*>(o->record);
            snprintf(what, sizeof what, "RADIO BUTTON %.200s at ", r->items[0].c_str());
            size = r->record_size;
        }
        // Rounds to the next multiple of 16 strictly above the size: 200 gives 208, and 208 gives
        // 224.
        const int b = size + int(sizeof(PanelObject)), rounded = b / 16 * 16 + 16;
        total += b;
        total_rounded += rounded;
        snprintf(line, sizeof line, "%s(%.1f, %.1f), size (%.1f, %.1f), panel %d, %d (%d) bytes.\n", what, o->x1, o->y1,
                 o->x2 - o->x1, o->y2 - o->y1, o->panel_mask, b, rounded);
        output_it(line);
    }
    snprintf(line, sizeof line, "Total memory used is %ld (%ld) bytes.\n", total, total_rounded);
    output_it(line);
    // These are the bit masks, not the numbers a user types: panel 7 is shown as 128.
    snprintf(line, sizeof line, "Current control panel is %d, subpanel %d\n", current_control_panel,
             current_control_subpanel);
    output_it(line);
}
