// proximity_map_window.h — the proximity map's own window, "Nodarium Proximity Map": opening and closing
// it, and its callbacks (drawing, keys that walk the marked cell, the mouse that zooms, pans, turns and picks).
#pragma once

// the window's size in pixels and the smaller of the two
extern int map_width, map_height;
extern double map_size;
// the drag in progress: 0 none, 1 zoom, 2 pan, 3 turn, 4 pick
extern int map_drag_mode;

// count 0 gives a 432 by 432 window, 1 a square of width, otherwise width by height; a window already
// open is resized and moved. Only with graphics.
void map_open(int width, int height, int count);
// destroys the window and clears the pair ("!not opened" when there is none)
void map_close();

// the callbacks
void map_reshape(int w, int h);
void map_draw();
void map_kbd(unsigned char key, int x, int y);
void map_special(int key, int x, int y);
void map_mouse(int button, int state, int x, int y);
void map_drag(int x, int y);
// one step of the marked cell to the neighbouring cell of largest (Page Up) or smallest (Page Down,
// key code 105) distance
void map_move_to_max_min(int& i, int& j, int key);
