// rpath_pointer.h — the pointer in the reaction-path view: dragging moves the tree, hovering marks the
// edge under the pointer, and a click on it sets the solver's two knots to its ends and solves.
#pragma once

void tsolver_rpath_mouse(int button, int state, int x, int y);
void tsolver_rpath_drag(int x, int y);
void tsolver_rpath_move(int x, int y);
