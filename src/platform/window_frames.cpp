// window_frames.cpp — the window-manager readers, empty until the windowing side installs them.
#include "platform/window_frames.h"

// The reader pointers start null, and each function here tests its pointer before calling through
// it; without a reader the answer is false and the caller's structs stay untouched, otherwise the
// reader's own answer is passed on.
WindowFrameReaders window_frame_readers;

bool window_manager_running() { return window_frame_readers.manager_running && window_frame_readers.manager_running(); }

bool announced_frame_extents(FrameExtents* extents) {
    return window_frame_readers.announced_extents && window_frame_readers.announced_extents(extents);
}

bool published_work_area(ScreenArea* area) { return window_frame_readers.work_area && window_frame_readers.work_area(area); }

bool measured_window_frame(int id, ScreenArea* frame, FrameExtents* extents) {
    return window_frame_readers.measured_frame && window_frame_readers.measured_frame(id, frame, extents);
}
