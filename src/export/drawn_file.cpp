// drawn_file.cpp — files written through the output drawing functions.
#include "export/drawn_file.h"

#include "foundation/console.h"
#include "foundation/files.h"
#include "render/draw.h"
#include "render/frame.h"

void draw_into(FILE* stream, const char* style) {
    save_restore_drawing_function(0);
    set_drawing_functions(style);
    fp_output = stream;
}

bool done_drawing(FILE* stream) {
    fp_output = nullptr;
    const bool written = close_file(stream);
    save_restore_drawing_function(1);
    return written;
}

bool draw_everything_into(FILE* stream, const char* style) {
    draw_into(stream, style);
    draw_everything();
    return done_drawing(stream);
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
