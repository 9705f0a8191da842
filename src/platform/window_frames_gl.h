// window_frames_gl.h — the X readers behind platform/window_frames.h.
#pragma once

// installs them: a connection of our own reads the window manager's properties and the window tree
void install_window_frames_x();
