// tiles.cpp — the tiled image output.
#include "export/tiles.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "export/image_output.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "render/frame.h"
#include "render/image_tiles.h"
#include "render/view.h"

// Renders the view as a grid of tiles and joins them into one image file that can exceed the
// window. Arguments are settled and checked first, then the whole view's extent is taken from the
// recorded projection and widened to the image's shape. Each tile gets its own slice of that
// extent, is drawn in the window's lower left corner and read back into a buffer one row of tiles
// high, which is written out before the next row begins. The projection and viewport are shared
// with normal drawing, so the ways out of the tile loop put them back.
int imtile_max_dimension = 10000;
int save_mode = 1;

// Neighbouring tiles compute their common edge by the same expression, so no gap or overlap opens
// between them. With whole = (-2, 2, -1, 1), 4 columns and 2 rows, the tile at col 1, row 0 gets
// (-1, 0, 0, 1).
void tile_frustum(const double whole[4], int columns, int rows, int col, int row, double out[4]) {
    // Rows count from the top but the extent grows upward, hence the flip: with 2 rows, row 0 is
    // the upper half.
    const int from_bottom = rows - 1 - row;
    const double w = whole[1] - whole[0], h = whole[3] - whole[2];
    out[0] = whole[0] + w * col / columns;
    out[1] = whole[0] + w * (col + 1) / columns;
    out[2] = whole[2] + h * from_bottom / rows;
    out[3] = whole[2] + h * (from_bottom + 1) / rows;
}

namespace {
// the graphics library's frustum and orthographic matrices, column order
void frustum_matrix(double m[16], const double f[4], double n, double fa) {
    // The order left, right, bottom, top is the one tile_frustum writes; both matrix builders
    // depend on it.
    const double l = f[0], r = f[1], b = f[2], t = f[3];
    const double v[16] = {2 * n / (r - l), 0, 0, 0, 0, 2 * n / (t - b), 0, 0, (r + l) / (r - l), (t + b) / (t - b),
                          -(fa + n) / (fa - n), -1, 0, 0, -2 * fa * n / (fa - n), 0};
    memcpy(m, v, sizeof v);
}
void ortho_matrix(double m[16], const double f[4], double n, double fa) {
    const double l = f[0], r = f[1], b = f[2], t = f[3];
    const double v[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -2 / (fa - n), 0,
                          -(r + l) / (r - l), -(t + b) / (t - b), -(fa + n) / (fa - n), 1};
    memcpy(m, v, sizeof v);
}

// what every way out of the command restores
struct TilingState {
    // The constructor raises the flag and the destructor undoes it, so the early returns after bad
    // parameters need no clean-up of their own.
    TilingState() { rendering_tiles = 1; }
    ~TilingState() {
        rendering_tiles = 0;
        imtile_expansion_factor = 1.0;
    }
};
// a frame the script draws stays in the back buffer, to be read as the tile
bool run_tile_script(TileScriptRunner run_script, const std::string& script) {
    // With no runner given, a "<name" image counts as a script that could not be run.
    if (!run_script) return false;
    const int held = hold_view_swap;
    hold_view_swap = 1;
    const int ran = run_script(script.c_str());
    // The earlier value is put back rather than 0, so a hold already in force outlasts the tile.
    hold_view_swap = held;
    return ran != 0;
}
}  // namespace

void tile_raw_image(const char* name_word, int columns, int rows, int tile_width, int tile_height, int npar,
                    TileScriptRunner run_script) {
    if (!doing_graphics) return;
    // In this form the number after the word arrives in columns and becomes the new limit; no
    // image is made.
    if (npar == 2 && strcmp(name_word, "maxdimen") == 0) {
        imtile_max_dimension = columns;
        output_it("maximum image dimension set to %d\n", imtile_max_dimension);
        return;
    }
    std::string name = npar >= 1 ? name_word : "knot";
    // a resize asked for just before must have reached the window's records
    settle_view_window_size();
    select_view_window();
    // Local copies serve as the default tile size, give the view's aspect and restore the viewport
    // at the end.
    const int window_width = view_window_width, window_height = view_window_height;
    TilingState state;
    // "<script": the image is named by the script, and the script draws every tile
    std::string script;
    if (name[0] == '<') {
        name.erase(0, 1);
        script = name + ".nds";
    }
    // Missing arguments fall back step by step: no grid gives 2 x 2, one number gives a square
    // grid, and a missing tile width or height takes the window's.
    if (npar < 2) columns = rows = 2;
    else if (npar < 3) rows = columns;
    if (npar < 4) tile_width = window_width;
    if (npar < 5) tile_height = window_height;
    if (columns < 1 || rows < 1 || tile_width < 1 || tile_height < 1) {
        complain("!bad values for one or more parameters");
        return;
    }
    // Widening one factor first makes the product a long rather than an int.
    const long image_width = static_cast<long>(columns) * tile_width, image_height = static_cast<long>(rows) * tile_height;
    // Three tiles of 4000 pixels make 12000, over the default limit of 10000, and the message then
    // suggests 12000.
    if (image_width > imtile_max_dimension || image_height > imtile_max_dimension) {
        snprintf(comment, sizeof comment,
                 "!final image size exceeds maximum of %d pixels.  Enter the command `imtile maxdimen %ld' and retry.",
                 imtile_max_dimension, image_width > image_height ? image_width : image_height);
        complain(comment);
        return;
    }
    // The smaller count is the factor: a 3 x 2 grid gives 2.
    imtile_expansion_factor = columns < rows ? columns : rows;
    // A name without a known extension gets the one of the format used last, so after "a.raw" a
    // plain "b" becomes "b.raw".
    if (ends_in(".raw", name.c_str())) save_mode = 4;
    else if (ends_in(".ppm", name.c_str())) save_mode = 1;
    else name += save_mode == 4 ? ".raw" : ".ppm";
    // Tiles are drawn inside the window and read back from it, so a larger one would have no
    // pixels to come from.
    if (tile_width > window_width || tile_height > window_height) {
        complain("!Tile dimensions should not exceed viewport dimensions.");
        return;
    }
    GraphicsServices& g = graphics();
    double saved_projection[16];
    // Must be read before the first tile's matrix is loaded, since this copy is what the exits
    // restore.
    g.read_projection(saved_projection);
    static const char* const kinds[3] = {"perspective.\n\t", "orthographic.\n\t", "frustum.\n\t"};
    snprintf(comment, sizeof comment,
             "Rendering a tiled image with %d tiles (%dx%d) of size %dx%d pixels (%ldx%ld pixels total size), "
             "projection is %s",
             columns * rows, columns, rows, tile_width, tile_height, image_width, image_height,
             kinds[tr_projection_mode == 1 || tr_projection_mode == 2 ? tr_projection_mode : 0]);
    output_it(comment);
    const size_t tile_bytes = static_cast<size_t>(tile_width) * 3 * tile_height;
    std::unique_ptr<unsigned char[]> tile(new (std::nothrow) unsigned char[tile_bytes]);
    if (!tile) {
        complain("!malloc of tile buffer failed!");
        return;
    }
    const size_t row_stride = static_cast<size_t>(image_width) * 3;
    // Holds one row of tiles, not the whole image: 3 columns of 400 x 300 pixels need 3600 bytes a
    // line and 1080000 in all.
    std::unique_ptr<unsigned char[]> row_buffer(new (std::nothrow) unsigned char[row_stride * tile_height]);
    if (!row_buffer) {
        complain("!malloc of tile row buffer failed!");
        return;
    }
    // the whole view's extent at the near plane, as the view set it last, with the pixels' shape
    double whole[4], near_plane = tr_near, far_plane = tr_far;
    const bool ortho = tr_projection_mode == 1;
    if (ortho) {
        const double x = tr_ortho_x * pixel_aspect_ratio_x, y = tr_ortho_y * pixel_aspect_ratio_y;
        whole[0] = -x, whole[1] = x, whole[2] = -y, whole[3] = y;
        near_plane = -tr_ortho_z, far_plane = tr_ortho_z;
    } else if (tr_projection_mode == 2) {
        whole[0] = tr_frustum_left, whole[1] = tr_frustum_right, whole[2] = tr_frustum_bottom, whole[3] = tr_frustum_top;
        near_plane = tr_frustum_near, far_plane = tr_frustum_far;
    } else {
        const double aspect = static_cast<double>(window_width) / window_height * par_aspect * pixel_aspect_ratio_x /
                              pixel_aspect_ratio_y;
        // The field of view is in degrees, and dividing by 360 gives half of it in radians. At 90
        // degrees the tangent is 1 and top equals tr_near.
        const double top = tr_near * tan(par_fovy * M_PI / 360.0);
        whole[0] = -top * aspect, whole[1] = top * aspect, whole[2] = -top, whole[3] = top;
    }
    // The view's extent has the window's shape; the image may be wider or taller than the window (3 x 2
    // tiles, or tiles of another shape). Its extent grows on that side, so the pixels stay square and
    // the knot keeps the window's scale with more margin around it.
    const double stretch = (static_cast<double>(image_width) / image_height) /
                           (static_cast<double>(window_width) / window_height);
    // The index of the pair to widen: 0 for left and right, 2 for bottom and top. Window-sized
    // tiles in a 3 x 2 grid give a stretch of 1.5 and widen the sides; 2 x 3 gives 2/3 and raises
    // the height by 1.5.
    const int grown = stretch >= 1 ? 0 : 2;
    const double factor = stretch >= 1 ? stretch : 1 / stretch;
    // Growing about the middle keeps an off-centre frustum's axis where it was.
    const double middle = (whole[grown] + whole[grown + 1]) / 2, half = (whole[grown + 1] - whole[grown]) / 2;
    whole[grown] = middle - half * factor;
    whole[grown + 1] = middle + half * factor;
    ImageFileWriter file(name);
    if (!file.stream()) return;
    bool ok = true;
    // RAW output has no header, so its pixels start at the first byte.
    if (save_mode == 1) {
        ok = fprintf(file.stream(), "P6\n# PPM file created by Nodarium\n%ld %ld\n255\n", image_width, image_height) > 0;
    }
    const bool back = double_buffering_view_window != 0;
    int count = 0;
    for (int row = 0; row < rows && ok; row++) {
        for (int col = 0; col < columns; col++, count++) {
            if (stop_requested()) {
                // an interrupted image is no image: the old file stays
                g.load_matrix(true, saved_projection);
                g.viewport(0, 0, window_width, window_height);
                output_it("\n");
                complain("!`%s' not written", name.c_str());
                current_projection_needs_update = 1;
                return;
            }
            current_projection_needs_update = 1;
            double f[4], m[16];
            // The sub-extent keeps the near and far planes of the whole, so depth agrees from tile
            // to tile.
            tile_frustum(whole, columns, rows, col, row, f);
            if (ortho) ortho_matrix(m, f, near_plane, far_plane);
            else frustum_matrix(m, f, near_plane, far_plane);
            g.viewport(0, 0, tile_width, tile_height);
            g.load_matrix(true, m);
            g.clear(clear_colour_bit | clear_depth_bit);
            if (script.empty()) {
                draw_scene_sequence();
            } else if (!run_tile_script(run_script, script)) {
                // the rows of tiles written so far stay; no completion line
                g.load_matrix(true, saved_projection);
                g.viewport(0, 0, window_width, window_height);
                file.commit();
                return;
            }
            // Read before the next tile is drawn, because that one clears and reuses the same
            // corner of the window.
            g.read_pixels(tile_width, tile_height, back, false, tile.get());
            output_it("%d \t", count);
            for (int y = 0; y < tile_height; y++)
                memcpy(row_buffer.get() + y * row_stride + static_cast<size_t>(col) * tile_width * 3,
                       tile.get() + static_cast<size_t>(y) * tile_width * 3, static_cast<size_t>(tile_width) * 3);
        }
        // The buffer holds its lines bottom up and the file runs top down, so the last line goes
        // first. A short write clears ok, which ends both this loop and the one over rows.
        for (int y = tile_height - 1; y >= 0 && ok; y--)
            ok = fwrite(row_buffer.get() + y * row_stride, 1, row_stride, file.stream()) == row_stride;
    }
    g.load_matrix(true, saved_projection);
    g.viewport(0, 0, window_width, window_height);
    // After a failed write the commit is not reached.
    if (!ok || !file.commit()) {
        output_it("\n");
        complain("!can't write image file `%s'", name.c_str());
        return;
    }
    snprintf(comment, sizeof comment, "\n%s image written to file `%s', size %ldx%ld pixels.\n",
             save_mode == 4 ? "RAW" : "PPM", name.c_str(), image_width, image_height);
    output_it(comment);
    // The tiles were drawn over the window's own picture, so it is refreshed and the projection
    // marked as stale.
    refreshWindow(0);
    current_projection_needs_update = 1;
    par_dirty = 1;
}
