// trackball.cpp — the trackball.
#include "interact/trackball.h"

// The trackball acts only in the view window, which is not built yet; its switches join it.
void trackmouse_reset() {}
