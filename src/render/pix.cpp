// pix.cpp — PIX and MATTE scan lines, and the grab of the view window.
#include "render/pix.h"

#include <cstring>
#include <new>
#include <vector>

#include "foundation/complain.h"
#include "foundation/files.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "render/frame.h"
#include "render/view_maths.h"
#include "render/view.h"
#include "render/fitting.h"
#include "render/draw.h"
#include "model/arrays.h"
#include "foundation/parameters.h"

namespace {
// High byte first, so 01 02 gives 258. The cast through int16_t makes the top bit a sign: FF FE
// gives -2, not 65534. On a short read the caller's value is left untouched.
bool read_u16(FILE* f, int* value) {
    const int hi = fgetc(f);
    const int lo = fgetc(f);
    if (hi == EOF || lo == EOF) return false;
    *value = static_cast<int16_t>(static_cast<uint16_t>((hi << 8) | lo));
    return true;
}

// one line of runs, each a count and then bytes_per_run - 1 value bytes, packed by pack
template <int value_bytes, typename Pack>
bool read_runs(FILE* stream, int width, uint32_t* pixels, Pack pack) {
    // A width of 0 or less returns true without reading a byte.
    int filled = 0;
    while (filled < width) {
        unsigned char run[1 + value_bytes];
        // A run is read whole or not at all, but pixels decoded from earlier runs of the line stay
        // in the caller's array when this fails.
        if (fread(run, 1, sizeof run, stream) != sizeof run) return false;
        const uint32_t pixel = pack(run + 1);
        int count = run[0];
        // With width 10 and 8 pixels filled, a run of 5 is cut to 2. The other 3 are dropped, not
        // carried into the next line, which starts at a fresh run. A count of 0 uses up its bytes
        // and adds no pixel.
        if (count > width - filled) count = width - filled;
        for (int k = 0; k < count; k++) pixels[filled++] = pixel;
    }
    return true;
}
}  // namespace

// The four outputs are written only once the header has passed, so a caller sees them unchanged
// after a failure.
bool open_pix(FILE** stream, const char* name, int* width, int* height, int* colour) {
    FILE* f = nullptr;
    if (!open_file_silently(name, "rb", &f)) {
        complain("!can't open file `%s'", name);
        return false;
    }
    int fields[5] = {0, 0, 0, 0, 0};
    bool ok = true;
    // Stops reading at the first short field, leaving the rest 0. Fields 2 and 3 are read only to
    // move the stream past them.
    for (int& field : fields) ok = ok && read_u16(f, &field);
    if (!ok || (fields[4] != 8 && fields[4] != 24)) {
        complain("!file `%s' is not a PIX or MATTE file", name);
        fclose(f);
        return false;
    }
    *width = fields[0];
    *height = fields[1];
    *colour = fields[4] == 24 ? 1 : 0;
    *stream = f;
    return true;
}

bool get_a_line_pix(FILE* stream, int width, uint32_t* pixels) {
    // The bytes 10 20 30 (hex) are blue, green and red and pack to 0x102030, with red in the
    // lowest byte.
    return read_runs<3>(stream, width, pixels, [](const unsigned char* bgr) {
        return static_cast<uint32_t>(bgr[2]) | static_cast<uint32_t>(bgr[1]) << 8 | static_cast<uint32_t>(bgr[0]) << 16;
    });
}

bool get_a_line_matte(FILE* stream, int width, uint32_t* pixels) {
    // A grey of 80 (hex) becomes 0x808080.
    return read_runs<1>(stream, width, pixels, [](const unsigned char* grey) {
        const uint32_t g = grey[0];
        return g | g << 8 | g << 16;
    });
}

std::unique_ptr<unsigned char[]> readFrameBuffer(int* width, int* height, bool back, bool rgba) {
    if (!doing_graphics) return nullptr;
    const int window_width = view_window_width, window_height = view_window_height;
    // The sizes are corrected in place, so the caller must use the returned values, not the
    // requested ones, to step through the buffer.
    if (*width <= 0 || *width > window_width) *width = window_width;
    if (*height <= 0 || *height > window_height) *height = window_height;
    if (*width <= 0 || *height <= 0) return nullptr;
    // Widened to size_t before multiplying, so a large window cannot overflow int. 600 x 400 needs
    // 720000 bytes as RGB and 960000 as RGBA.
    const size_t bytes = static_cast<size_t>(*width) * static_cast<size_t>(*height) * (rgba ? 4 : 3);
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[bytes]);
    if (!buffer) {
        complain("!can't get memory for buffer");
        return nullptr;
    }
    select_view_window();
    if (!graphics().read_pixels(*width, *height, back, rgba, buffer.get())) return nullptr;
    return buffer;
}

namespace {
// draws the frame into the back buffer and keeps it there
void redraw_without_swap() {
    if (!double_buffering_view_window || !pfun_draw_everything) return;
    select_view_window();
    // Held only around this one draw. After a swap the contents of the back buffer are undefined,
    // so the frame has to be read before one happens.
    hold_view_swap = 1;
    pfun_draw_everything();
    hold_view_swap = 0;
}
}  // namespace

std::unique_ptr<unsigned char[]> grab_view_window(int* width, int* height, bool rgba) {
    if (!doing_graphics) return nullptr;
    // a resize asked for just before must have reached the window, or the old size is read
    settle_view_window_size();
    // Does nothing for a single-buffered window, and the read below then takes the front buffer.
    redraw_without_swap();
    return readFrameBuffer(width, height, double_buffering_view_window != 0, rgba);
}

std::unique_ptr<float[]> grab_view_depth(int width, int height) {
    if (!doing_graphics || width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<float[]> depth(new (std::nothrow) float[static_cast<size_t>(width) * height]);
    if (!depth) return nullptr;
    redraw_without_swap();
    select_view_window();
    if (!graphics().read_depth(width, height, depth.get())) return nullptr;
    return depth;
}

bool knot_snapshot_pixels(int size, double cylinder_radius, bool luxo, std::vector<unsigned char>& rgba) {
    // The size must fit the window: readFrameBuffer would shrink a larger one, and the copy at the
    // end counts on exactly size x size pixels.
    if (!view_window_ready() || size < 1 || size > view_window_width || size > view_window_height) return false;
    GraphicsServices& g = graphics();
    select_view_window();
    const int mode = knot_drawing_mode;
    const double radius = par_radius_cylinder;
    // the fitting moves the beads: the user's knot is put back afterwards
    const std::vector<double> beads(&location[0][0], &location[0][0] + 3 * static_cast<size_t>(number_of_beads));
    const int nseg = par_nseg, ncur = par_ncur;
    knot_drawing_mode = 1;
    par_radius_cylinder = cylinder_radius;
    // Radius 9 inside the -10 .. 10 box leaves a margin of 1 unit for the thickness of the tube.
    fitto_radius(9, 0);
    // the fine tube of the `luxo' command, for this picture only
    if (luxo) {
        par_nseg = par_luxo_nseg;
        par_ncur = par_luxo_ncurve;
    }
    g.push_both_matrices();
    double m[16];
    // The box is 20 units wide, so a size of 200 gives 10 pixels a unit.
    mat_ortho(m, -10, 10, -10, 10, -10, 10);
    g.load_matrix(true, m);
    g.load_matrix(false, unit_matrix);
    const double eye[3] = {0, 0, 5}, centre[3] = {0, 0, 0}, up[3] = {0, 1, 0};
    g.look_at(eye, centre, up);
    g.viewport(0, 0, size, size);
    g.draw_buffer(true);
    g.clear_colour(0, 0, 0, 0);
    g.clear(clear_colour_bit | clear_depth_bit);
    draw_knot();
    // Copies, because readFrameBuffer takes its sizes by pointer and may change them.
    int width = size, height = size;
    auto pixels = readFrameBuffer(&width, &height, true, true);
    // Everything from here to the test of pixels runs whether or not the read succeeded, so a
    // failed snapshot also puts the user's state back. An early return added above this point
    // would leave the knot fitted and the matrices pushed.
    g.pop_both_matrices();
    g.viewport(0, 0, view_window_width, view_window_height);
    set_gl_clear_colour(par_back);
    // Relies on number_of_beads being the same as when the copy was taken.
    if (!beads.empty()) memcpy(&location[0][0], beads.data(), beads.size() * sizeof(double));
    knot_drawing_mode = mode;
    par_radius_cylinder = radius;
    par_nseg = nseg;
    par_ncur = ncur;
    current_projection_needs_update = 1;
    par_dirty = 1;
    if (!pixels) return false;
    // The caller's vector is replaced only on success.
    rgba.assign(pixels.get(), pixels.get() + 4 * static_cast<size_t>(size) * size);
    return true;
}
