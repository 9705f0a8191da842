// window_frames.h — what a window manager adds around our top-level windows and what it leaves usable of
// the screen. The windowing side of the program installs the readers (platform/window_frames_gl.h); left
// empty (headless runs, tests) they say that no window manager runs.
#pragma once

// the borders a window manager puts around a window, in pixels, title bar included
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};
// a rectangle on the screen: its top-left corner and its size
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowFrameReaders {
    // a window manager runs (it holds the root window's substructure redirection)
    bool (*manager_running)() = nullptr;
    // the extents the manager says it will give a new top-level window, asked before any of ours is
    // mapped; false when it publishes none
    bool (*announced_extents)(FrameExtents*) = nullptr;
    // the usable part of the screen the manager publishes (its bars and docks left out); false when none
    bool (*work_area)(ScreenArea*) = nullptr;
    // window `id` (a GLUT window number) as the manager has framed it: the frame's outer rectangle and
    // the extents around the window; false while it is not framed (not yet mapped, or no manager)
    bool (*measured_frame)(int id, ScreenArea* frame, FrameExtents*) = nullptr;
};
extern WindowFrameReaders window_frame_readers;

// the readers' answers, false where no reader is installed
bool window_manager_running();
bool announced_frame_extents(FrameExtents* extents);
bool published_work_area(ScreenArea* area);
bool measured_window_frame(int id, ScreenArea* frame, FrameExtents* extents);
