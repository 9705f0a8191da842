// tiles.h — `imtile`: the view rendered as a grid of tiles, each with the recorded projection narrowed
// to it, assembled row of tiles by row of tiles into one PPM or RAW file larger than the window.
#pragma once

// the largest width or height accepted (10000)
extern int imtile_max_dimension;
// the tiled file's format: 1 PPM, 4 RAW (taken from each name's extension, kept for the next)
extern int save_mode;

// the sub-frustum (left, right, bottom, top) of the whole one for the tile at column col and row row
// (rows counted from the top) of a columns x rows grid of equal tiles
void tile_frustum(const double whole[4], int columns, int rows, int col, int row, double out[4]);
// runs the command script of a name ("<name" draws each tile by name.nds); 0 when it cannot be run
using TileScriptRunner = int (*)(const char* script);
// the command's body: name, columns, rows, tile width and height, the argument count; a name beginning
// with "<" names the image by the rest and draws every tile with run_script instead of the scene
void tile_raw_image(const char* name, int columns, int rows, int tile_width, int tile_height, int npar,
                    TileScriptRunner run_script = nullptr);
