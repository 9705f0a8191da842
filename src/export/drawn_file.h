// drawn_file.h — a file written by drawing the knot with one of the output drawing functions: the view's
// own drawing functions are set aside while the file is drawn and come back after it.
#pragma once

#include <cstdio>

#include "foundation/run_flags.h"
#include "render/draw.h"

// A file drawn quad by quad stops at the interrupt: its quad writers ask drawing_file_stopped(), which
// counts the steps (quads) into the file's stop looks; they ask stop_requested() once in so many quads and
// then hold until the next file's drawing begins. They ask as loudly as the command was when the drawing
// began, however the writer silences its drawing.
void drawing_file_begins();
bool drawing_file_stopped(long steps = 1);
// the file's stop looks, for long work that builds what the file is to hold
StopLooks& drawing_file_looks();
// true when the interrupt stopped the file being drawn (asks nothing)
bool drawing_file_interrupted();
// closes a drawn file's stream: close_file, or, when the interrupt stopped the file, the stream abandoned
// (the old file kept) with "!`NAME' not written"; false when not written
bool close_drawn_file(FILE* stream, const char* name);

// While one lives, the knot's drawing itself (not only its quad writers) looks at the file's stop looks:
// an interrupted file's drawing ends there instead of building, unwritten, the rest of its tube or beads.
// The view's drawing is never looked at, so a held interrupt leaves what it draws whole.
class FileDrawingStop : KnotDrawingLooks {
  public:
    FileDrawingStop();
};
// draws the whole scene (draw_everything) for the file being drawn, ending at its interrupt
void draw_file_scene();

// sets the drawing functions of style (set_drawing_functions) aside the view's and points the output at
// stream; the file's drawing begins
void draw_into(FILE* stream, const char* style);
// ends the output: closes stream (close_drawn_file) and brings the view's drawing functions back; false
// when the file was not written (closing said so)
bool done_drawing(FILE* stream, const char* name);
// draws the whole scene into stream with the style (draw_file_scene), then ends the output; false when
// not written
bool draw_everything_into(FILE* stream, const char* style, const char* name);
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
