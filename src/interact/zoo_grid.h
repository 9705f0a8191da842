// zoo_grid.h — the zoo grid: the view window divided into rows x columns of small views, one knot in each
// (table knots, torus knots or the tangle solver's zoo), drawn one per idle turn in program mode 8; in
// mode 11 a click on a cell loads its knot. Works only with graphics.
#pragma once

#include <string>
#include <vector>

// what the cells show: 0 table knots, 1 torus knots, 2 the tangle solver's zoo
extern int zoo_mode;

// the grid's layout and progress, for the mode handlers and tests
struct ZooGrid {
    int start = 0;         // first knot number; random selection when 0 or less
    bool random = false;
    int rows = 0, columns = 0;
    std::vector<int> cells;   // knot number of each cell in drawing order; grows only
    int drawn = 0;            // cells drawn so far
    bool loading = false;
    int width = 0, height = 0;            // the window at the start
    int cell_width = 0, cell_height = 0;  // window size / columns, rows
    int border = 0;
    int inner_width = 0, inner_height = 0;
    double saved_radius = 0, saved_vscale = 0;
    std::string label;        // the last cell's label ("comment" at the time)
    int size() const { return rows * columns; }
};
extern ZooGrid zoo_grid;

// grids of table knots, torus knots and solver knots; count says how many of start, rows, columns are
// given: 0 random 5 x 5, 1 start and 5 x 5, 2 start and rows x rows, 3 all three
void zoo_init(int start, int rows, int columns, int count);
void torus_knot_zoo(int start, int rows, int columns, int count);
void tsolver_zoo(int start, int rows, int columns, int count);
// loads a knot file as the current knot (the solver's zoo builder uses it)
void zoo_load(const char* file);

// one idle turn of program mode 8: draws the next cell, or ends the loading when the grid is full
void zoo_display_next_knot();
// the mouse in program mode 8: a button release ends the loading
void zoo_terminate_loading(int button, int state, int x, int y);
// the mouse in program mode 11: a button release loads the knot of the cell under (x, y from the top)
void zoo_load_knot(int button, int state, int x, int y);
// ends the loading: prints the pick prompt and enters program mode 11
void zoo_end_loading();
