// control_panel_ps.h — the visible control panel, or a band of it, as encapsulated PostScript, drawn with the
// procedures of the home folder's prologue "resource/control_panel_header".
#pragma once

#include <cstdio>

struct SliderObject;
struct ButtonObject;
struct RadioButtonObject;

// multiplies the text sizes of the file; nothing sets it, so the sizes are 0
extern double font_scale_magic_number;

// writes the band y0..y1 of the visible panel to name (".eps" added); nargs counts the words after psout:
// 0 the whole panel to "cpanel", 1 the whole panel, 2 from y0 to the top; nothing without the panel window
void output_control_panel_as_PostScript(const char* name, double y0, double y1, int nargs);
// the writers of one widget each
void draw_slider_ps(FILE* f, const SliderObject* s);
void draw_button_ps(FILE* f, const ButtonObject* b);
void draw_radio_button_ps(FILE* f, const RadioButtonObject* r);
void draw_value_field_ps(FILE* f, const double* value, double x, double y, double w, double h);
void draw_label_field_ps(FILE* f, const char* text, double x, double y, double w, double h);
// the fixed-point text of a value as the screen's value field formats it below a million
void value_field_fixed_text(double v, char* out, size_t size);
