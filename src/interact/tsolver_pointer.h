// tsolver_pointer.h — the pointer in the tangle solver's solution view: presses on the view-window
// buttons run their command lines, presses elsewhere turn the scene with the trackball.
#pragma once

// the view-window button under the pointer and the one being pressed (-1 none)
extern int tsolver_vwt_button_current, tsolver_vwt_button_pressed;

void tsolverMouseUpDownFunc(int button, int state, int x, int y);
void tsolverDragFunc(int x, int y);
void tsolverMoveFunc(int x, int y);
