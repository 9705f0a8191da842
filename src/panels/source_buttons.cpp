// source_buttons.cpp — the `button` command and the records that remember each button's command line.
#include "panels/source_buttons.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/line_runner.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "foundation/version.h"
#include "graphics/window_records.h"

ButtonSourceFile* firstButtonSourceFile = nullptr;
ButtonSourceFile* lastButtonSourceFile = nullptr;
double button_hspace = 5.0, button_vspace = 5.0, button_columns = 4.0, button_height = 10.0;
char button_blank = '_';
double button_next_x = 0, button_row_y = 0, button_saved_x = 0, button_saved_y = 0;
int button_next_id = 0;
std::string button_panel;
int button_line_y = 0;
bool button_after_section = false;

namespace {
// the packed colour of every source-reader button: red 0x99, green 0x88, blue 0x77, opaque
constexpr int source_button_colour = static_cast<int>(0xff778899u);
// the panel mask no panel uses: a removed button is moved there
constexpr int no_panel_mask = static_cast<int>(1u << 31);

double column_width() { return (160 - (button_columns + 1) * button_hspace) / button_columns; }
}  // namespace

void add_ButtonSourceFile(const char* command, int flags, int number, PanelObject* object) {
    ButtonSourceFile* r = new ButtonSourceFile;
    const size_t n = strlen(command);
    r->command = static_cast<char*>(malloc(n + 1));
    memcpy(r->command, command, n + 1);
    r->flags = static_cast<int16_t>(flags);
    r->number = static_cast<int16_t>(number);
    r->object = object;
    r->enabled = 1;
    if (object) object->active = 1;
    r->prev = lastButtonSourceFile;
    if (lastButtonSourceFile) lastButtonSourceFile->next = r;
    else firstButtonSourceFile = r;
    lastButtonSourceFile = r;
}

void read_source_file_button(int number) {
    ButtonSourceFile* r = firstButtonSourceFile;
    while (r && r->number != number) r = r->next;
    if (!r) return;
    if (r->enabled) {
        // the command may add buttons: run a copy
        std::string line = r->command;
        run_line(line.data());
        output_it(program_prompt.c_str());
        if (par_debug_mode) fprintf(stderr, "Button #%d.\n", number);
    }
    if (r->flags & button_one_shot) r->enabled = 0;
    if (r->flags & (button_remove_and_show | button_remove_quietly)) {
        if (r->prev) r->prev->next = r->next;
        else firstButtonSourceFile = r->next;
        if (r->next) r->next->prev = r->prev;
        else lastButtonSourceFile = r->prev;
        const int old_mask = r->object ? r->object->panel_mask : 0;
        if (r->object) r->object->panel_mask = no_panel_mask;
        if (!(r->flags & button_remove_quietly)) set_control_panel(old_mask);
        free(r->command);
        delete r;
    }
}

void add_source_reader_button(const char* panel, double value, int panel_number, const char* label,
                              const char* command, double x, double y, double w, double h, int flags, int subpanel,
                              int npar) {
    if (command[0] == '<' && !fileExists(command + 1)) {
        if (par_debug_mode) fprintf(stderr, "file `%s' not found\n", command + 1);
        return;
    }
    if (strncmp(label, "BFACF ", 6) == 0) {
        fprintf(stderr, " *** Ignoring button with label `%s'\n", label);
        return;
    }
    if (npar == 1) {
        if (scom(panel, "push")) {
            button_saved_x = button_next_x;
            button_saved_y = button_row_y;
        } else if (scom(panel, "pop")) {
            button_next_x = button_saved_x;
            button_row_y = button_saved_y;
        } else {
            output_it("not enough arguments\n");
        }
        return;
    }
    if (npar == 0) {
        output_it("not enough arguments\n");
        return;
    }
    const std::string word = panel;
    if (word == "vspace" || word == "hspace" || word == "Nbuttons" || word == "height" || word == "pos" ||
        word == "blank") {
        if (word == "vspace") button_vspace = value;
        else if (word == "hspace") button_hspace = value;
        else if (word == "Nbuttons") button_columns = value;
        else if (word == "height") button_height = value;
        else if (word == "pos") button_next_x = column_width() * value + (1 + value) * button_hspace;
        else button_blank = label[0];
        return;
    }
    if (npar <= 3) {
        button(panel, label, command);
        return;
    }
    if (flags & button_unique)
        for (ButtonSourceFile* r = firstButtonSourceFile; r; r = r->next)
            if (strcmp(r->command, command) == 0) {
                if (par_debug_mode) fprintf(stderr, "Ignoring this button addition.\n");
                return;
            }
    const double C = column_width();
    if (w <= 0) {
        const double m = std::max(-w, 1.0);
        w = C * m + (m - 1) * button_hspace;
    }
    if (h < 0.0001) h = button_height;
    if (x == -2) x = button_hspace;
    if (x < 0) {
        x = button_next_x;
        if (button_next_x + w + button_hspace <= 160.0001) {
            if (y < 0) y = button_row_y;
        } else {
            x = button_hspace;
            y = button_row_y - button_vspace - h;
        }
    } else if (y < 0) {
        y = button_row_y - button_vspace - h;
    }
    button_row_y = y;
    button_next_x = x + w + button_hspace;
    int number = panel_number;
    if (!get_control_panel_by_name(panel, &number)) return;
    const int panel_mask = 1 << number, subpanel_mask = 1 << subpanel;
    if (flags & button_make_label) {
        add_label(x, y, w, h, label, panel_mask, subpanel_mask);
    } else {
        std::string shown = label;
        std::replace(shown.begin(), shown.end(), button_blank, ' ');
        PanelObject* o = add_button2(x, y, w, h, nullptr, read_source_file_button, button_next_id, shown.c_str(),
                                     nullptr, source_button_colour, source_button_colour, panel_mask, subpanel_mask);
        add_ButtonSourceFile(command, flags, button_next_id, o);
        button_next_id++;
    }
    if (panel_mask == current_control_panel) {
        set_control_panel(current_control_panel);
        refreshWindow(1);
        select_view_window();
    }
}

void button(const std::string& first, const std::string& second, const std::string& third) {
    if (first == "panel") {
        button_panel = second;
        button_line_y = 275;
        return;
    }
    const int panel_number = atoi(button_panel.c_str());
    const double panel_value = atof(button_panel.c_str());
    if (first == "section") {
        button_after_section = true;
        add_source_reader_button(button_panel.c_str(), panel_value, panel_number, second.c_str(), "nop", -2,
                                 button_line_y, 102, 10, 4, 0, 8);
        button_line_y = -1;
        return;
    }
    const double x = button_after_section ? -2 : -1;
    button_after_section = false;
    const double width = third.size() >= 2 && third[1] == 'x' ? -(third[0] - '0') : 0;
    add_source_reader_button(button_panel.c_str(), panel_value, panel_number, first.c_str(), second.c_str(), x,
                             button_line_y, width, 0, 0, 0, 7);
}
