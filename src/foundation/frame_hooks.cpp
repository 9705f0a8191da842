// frame_hooks.cpp — the frame's hook lists.
#include "foundation/frame_hooks.h"

constinit FrameHookList frame_start_hooks;
constinit FrameHookList frame_scene_overlay_hooks;
constinit FrameHookList frame_window_overlay_hooks;

bool add_frame_hook(FrameHookList& list, FrameHook hook) {
    if (list.count >= FrameHookList::capacity) return false;
    list.hooks[list.count++] = hook;
    return true;
}

void run_frame_hooks(const FrameHookList& list) {
    for (int k = 0; k < list.count; k++) list.hooks[k]();
}

void (*drawCallbackLua)(int, int) = nullptr;
