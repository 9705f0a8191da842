// drawn_file.h — a file written by drawing the knot with one of the output drawing functions: the view's
// own drawing functions are set aside while the file is drawn and come back after it.
#pragma once

#include <cstdio>

// sets the drawing functions of style (set_drawing_functions) aside the view's and points the output at stream
void draw_into(FILE* stream, const char* style);
// ends the output: closes stream and brings the view's drawing functions back; false when the file
// was not written (closing said so)
bool done_drawing(FILE* stream);
// draws the whole scene into stream with the style, then ends the output; false when not written
bool draw_everything_into(FILE* stream, const char* style);
// "Data written to file `NAME'."
void report_written(const char* name);

// the view's drawing functions set aside for a style while the guard lives (or until restore), put back
// however the writer ends
struct DrawingStyleGuard {
    bool active = false;
    void use(const char* style);
    void restore();
    ~DrawingStyleGuard() { restore(); }
};
