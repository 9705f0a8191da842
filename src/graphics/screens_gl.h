// screens_gl.h — the desktop's screens as X reports them: Xinerama's list when it is active, else the
// display's one screen at (0, 0). Asked of the display GLUT opened, or of $DISPLAY when none is open.
#pragma once

#include <vector>

#include "graphics/graphics.h"

// the screens in the platform's order; none when no display can be reached
std::vector<ScreenFrame> desktop_screens();
