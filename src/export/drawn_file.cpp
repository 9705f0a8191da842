// drawn_file.cpp — files written through the output drawing functions.
#include "export/drawn_file.h"

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "render/draw.h"
#include "render/frame.h"

namespace {
// the silence of the command that draws the file: a writer that silences its own drawing does not
// silence the interrupt's notice with it
int silent_at_begin = 0;

// the looks of the file being drawn, asked as loudly as the command was when the drawing began
class FileLooks : public StopLooks {
  public:
    // quads between two looks (a quad is one short write)
    FileLooks() : StopLooks(256) {}

  protected:
    bool ask() override {
        const int silent = par_silent;
        par_silent = silent_at_begin;
        const bool stopped = StopLooks::ask();
        par_silent = silent;
        return stopped;
    }
};
FileLooks file_looks;
}  // namespace

void drawing_file_begins() {
    file_looks.restart();
    silent_at_begin = par_silent;
}

StopLooks& drawing_file_looks() { return file_looks; }

bool drawing_file_stopped(long steps) { return file_looks.after(steps); }

bool drawing_file_interrupted() { return file_looks.stopped(); }

bool close_drawn_file(FILE* stream, const char* name) {
    if (!file_looks.stopped()) return close_file(stream);
    abandon_file(stream);
    complain("!`%s' not written", name);
    return false;
}

FileDrawingStop::FileDrawingStop() : KnotDrawingLooks(&file_looks) {}

void draw_file_scene() {
    FileDrawingStop stop;
    draw_everything();
}

void draw_into(FILE* stream, const char* style) {
    save_restore_drawing_function(0);
    set_drawing_functions(style);
    fp_output = stream;
    drawing_file_begins();
}

bool done_drawing(FILE* stream, const char* name) {
    fp_output = nullptr;
    const bool written = close_drawn_file(stream, name);
    save_restore_drawing_function(1);
    return written;
}

bool draw_everything_into(FILE* stream, const char* style, const char* name) {
    draw_into(stream, style);
    draw_file_scene();
    return done_drawing(stream, name);
}

void DrawingStyleGuard::use(const char* style) {
    save_restore_drawing_function(0);
    const int internal = set_df_internal;
    set_df_internal = 1;
    set_drawing_functions(style);
    set_df_internal = internal;
    active = true;
}

void DrawingStyleGuard::restore() {
    if (active) save_restore_drawing_function(1);
    active = false;
}

void report_written(const char* name) {
    snprintf(output_buffer, sizeof output_buffer, "Data written to file `%s'.\n", name);
    output_it(output_buffer);
}
