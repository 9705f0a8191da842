// source_buttons.h — the `button` command: script-made command buttons and labels on any control panel,
// laid out in rows and columns of the 160-unit panel, with a short form for panel scripts.
#pragma once

#include <cstdint>
#include <string>

struct PanelObject;

// one source-reader button: its id, flags, whether a click runs it, its command line and its widget
struct ButtonSourceFile {
    ButtonSourceFile* next = nullptr;
    ButtonSourceFile* prev = nullptr;
    int16_t number = 0;
    int16_t flags = 0;
    char enabled = 1;
    char* command = nullptr;
    PanelObject* object = nullptr;
};
extern ButtonSourceFile* firstButtonSourceFile;
extern ButtonSourceFile* lastButtonSourceFile;

// flag bits of the full form
constexpr int button_one_shot = 0x1;          // later clicks do nothing
constexpr int button_make_label = 0x4;        // a text label, no button
constexpr int button_remove_and_show = 0x8;   // removed after the first click, the panel shown again
constexpr int button_unique = 0x10;           // nothing added when the command line exists already
constexpr int button_remove_quietly = 0x80;   // removed after the first click

// layout settings
extern double button_hspace, button_vspace, button_columns, button_height;
extern char button_blank;
extern double button_next_x, button_row_y, button_saved_x, button_saved_y;
extern int button_next_id;
// short-form state
extern std::string button_panel;
extern int button_line_y;
extern bool button_after_section;

// the worker of `button` (its handler is command/panels/source_button_commands.h)
void add_source_reader_button(const char* panel, double value, int panel_number, const char* label,
                              const char* command, double x, double y, double w, double h, int flags, int subpanel,
                              int npar);
// the short form: "panel NAME", "section LABEL", or LABEL COMMAND [Nx]
void button(const std::string& first, const std::string& second, const std::string& third);
void add_ButtonSourceFile(const char* command, int flags, int number, PanelObject* object);
// the click callback of every source-reader button
void read_source_file_button(int number);
