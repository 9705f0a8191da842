// frame.cpp — the frame of the view window.
#include "render/frame.h"

// There is no view window without graphics, and the windows are not built yet.
void check_if_redraw_needed() {}
